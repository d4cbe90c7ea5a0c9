#pragma once

#include "kvzcdataexport.h"

// Writes the directives of the diary's reports to a CSV file.
class KVZCDataExport4Directives : public KVZCDataExport
{
    Q_OBJECT
public:
    KVZCDataExport4Directives(QObject* parent, int reportId);

    bool writeData2File(const QBitArray& options, bool dateFilter, QDate fromDate, QDate toDate,
                        const QList<int>& companyIds, int sortCriterion, const QBitArray& sortFlags,
                        QString fileName);
    static Description description();
};
