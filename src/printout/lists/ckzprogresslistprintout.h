#pragma once

#include "ckzlistprintout.h"

// The progress rows of one type across reports (obstructions, delays): the
// description, the company, the entry-date and remedy-date labels, then the
// two ISO dates.
class CKzProgressListPrintout : public CKzListPrintout
{
    Q_OBJECT
public:
    bool read_data(const QBitArray& options, bool dateFilter, QDate from, QDate to,
                   const QList<int>& companyIds) override;
    // Criterion 0 by report date, 1 by remedy date, 2 by company; bit 1 of
    // sortBits ascending.
    void sort(int criterion, const QBitArray& sortBits);

    QString reformatEntryDate(const QString& isoDate) const;
    QString reformatRemedyDate(const QString& isoDate) const;
    // The statements read_data runs, before its clauses.
    Statements statements() const;

protected:
    CKzProgressListPrintout(QObject* parent, int entryId, int type, int titleText, const QString& entryLabel,
                            const QString& remedyLabel);

private:
    int type;
    QString entryLabel;
    QString remedyLabel;
};
