#pragma once

#include "ckzlistprintout.h"

// The plans and documents of all reports: number, index and document; plan-date
// label; handed to (company and comment); entry-date label.
class CKzPrintoutDeliveries : public CKzListPrintout
{
    Q_OBJECT
public:
    CKzPrintoutDeliveries(QObject* parent, int entryId);

    bool read_data(const QBitArray& options, bool dateFilter, QDate from, QDate to,
                   const QList<int>& companyIds) override;
    void sort(const QBitArray& sortBits);

    QString reformatEntryDate(const QString& isoDate) const;
    QString reformatPlanDate(const QString& isoDate) const;
};
