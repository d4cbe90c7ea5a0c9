#pragma once

#include "kvzcdataexport.h"

// Writes the construction materials of the diary's reports to a CSV file.
class KVZCDataExport4Material : public KVZCDataExport
{
    Q_OBJECT
public:
    KVZCDataExport4Material(QObject* parent, int reportId);

    bool writeData2File(const QBitArray& options, bool dateFilter, QDate fromDate, QDate toDate,
                        const QList<int>& companyIds, int sortCriterion, const QBitArray& sortFlags,
                        QString fileName);
    static Description description();
    // A quantity as written: a text holding "." that is a number in the default
    // locale's form with two decimals, any other text trimmed as it is.
    static QString quantityText(const QVariant& quantity);
};
