#pragma once

#include "kvzcdataexport.h"

// Writes the equipment and machines of the diary's reports to a CSV file.
class KVZCDataExport4Equipment : public KVZCDataExport
{
    Q_OBJECT
public:
    KVZCDataExport4Equipment(QObject* parent, int reportId);

    bool writeData2File(const QBitArray& options, bool dateFilter, QDate fromDate, QDate toDate,
                        const QList<int>& companyIds, int sortCriterion, const QBitArray& sortFlags,
                        QString fileName);
    static Description description();
};
