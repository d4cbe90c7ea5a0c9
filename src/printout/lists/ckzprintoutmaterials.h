#pragma once

#include "ckzlistprintout.h"

// The construction materials of all reports: the material with its quantity and
// processing data in one cell; company; entry-date label.
class CKzPrintoutMaterials : public CKzListPrintout
{
    Q_OBJECT
public:
    CKzPrintoutMaterials(QObject* parent, int entryId);

    bool read_data(const QBitArray& options, bool dateFilter, QDate from, QDate to,
                   const QList<int>& companyIds) override;
    void sort(const QBitArray& sortBits);

    QString reformatEntryDate(const QString& isoDate) const;
};
