#pragma once

#include "ckzlistprintout.h"

// The deficiency list: the deficiencies of the reports (room, number and
// description; company; entry and remedy dates), the reports' free deficiency
// texts, and a photo annex of the photos assigned to the listed deficiencies
// and of those assigned to none.
class CKzMangelPrintout : public CKzListPrintout
{
    Q_OBJECT
public:
    static constexpr int IdIndex = 6;
    static constexpr int ImageCountIndex = 7;

    CKzMangelPrintout(QObject* parent, int entryId);

    // imagesAsAnnex adds the photo count note to the description cell.
    bool read_data(const QBitArray& options, bool dateFilter, QDate from, QDate to,
                   const QList<int>& companyIds, bool imagesAsAnnex);
    bool read_data(const QBitArray& options, bool dateFilter, QDate from, QDate to,
                   const QList<int>& companyIds) override;
    void sort(int criterion, const QBitArray& sortBits);

    // Fills the albums after the sort: album 1 by the rows' order, album 2 with
    // the deficiency photos assigned to none, chosen by the list's filters.
    void readImagesInfo(const QBitArray& options, bool dateFilter, QDate from, QDate to,
                        const QList<int>& companyIds, bool imagesAsAnnex, bool unrelatedImages);
    void addRelatedImagesInfo2Album(int relationId, int rowIndex);
    void addUnrelatedImagesInfo2Album(const QBitArray& options, bool dateFilter, QDate from, QDate to,
                                      const QList<int>& companyIds);

    QString reformatEntryDate(const QString& isoDate) const;
    QString reformatRemedyDate(const QString& isoDate) const;

    // Room, " (number)", the description below them, and the photo note.
    static QString descriptionCell(const QString& room, const QString& number, const QString& description,
                                   int imageCount, bool imagesAsAnnex);

private:
    // The photos of a statement; false after an SQL error (reported).
    bool readPhotos(QSqlQuery& query, const QString& function, QList<CPhoto>& photos);

    bool imagesAsAnnex_ = false;
};
