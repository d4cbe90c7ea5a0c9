#pragma once

#include "ckzlistprintout.h"

// The task rows of one type across reports (directives, auxiliary services):
// the description, the company, the entry-date label and the ISO date.
class CKzTaskListPrintout : public CKzListPrintout
{
    Q_OBJECT
public:
    bool read_data(const QBitArray& options, bool dateFilter, QDate from, QDate to,
                   const QList<int>& companyIds) override;
    void sort(const QBitArray& sortBits);

    QString reformatEntryDate(const QString& isoDate) const;

protected:
    CKzTaskListPrintout(QObject* parent, int entryId, int type, int titleText, const QString& entryLabel);

private:
    int type;
    QString entryLabel;
};
