#pragma once

#include "ckzlistprintout.h"

// The important construction measures of all reports: measure, place and note;
// company; report date; time span.
class CKzPrintoutMeasures : public CKzListPrintout
{
    Q_OBJECT
public:
    CKzPrintoutMeasures(QObject* parent, int entryId);

    bool read_data(const QBitArray& options, bool dateFilter, QDate from, QDate to,
                   const QList<int>& companyIds) override;
    void sort(const QBitArray& sortBits);
};
