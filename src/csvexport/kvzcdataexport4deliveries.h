#pragma once

#include "kvzcdataexport.h"

// Writes the plans and documents of the diary's reports to a CSV file.
class KVZCDataExport4Deliveries : public KVZCDataExport
{
    Q_OBJECT
public:
    KVZCDataExport4Deliveries(QObject* parent, int reportId);

    bool writeData2File(const QBitArray& options, bool dateFilter, QDate fromDate, QDate toDate,
                        const QList<int>& companyIds, int sortCriterion, const QBitArray& sortFlags,
                        QString fileName);
    static Description description();
};
