/*
 * Fills the deficiency list and collects the photos that belong to it. read_data() appends rows
 * from up to three statements, and each row carries its record id and image count beside the
 * printed cells. readImagesInfo() uses these two to look up the photos of each row, and separately
 * finds deficiency photos tied to no record. Photos of a record are filed under the row's index,
 * so the rows must be read and sorted before the photos are gathered.
 */
#include "ckzmangelprintout.h"

#include "ckzlistcells.h"
#include "ckzshared.h"
#include "ckzsqlrow.h"
#include "ckztexts.h"
#include "kvzdocument.h"
#include "kvzsections.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {
constexpr int TitleText = 14;
constexpr int OneImageText = 82;
constexpr int ImagesText = 83;
// Four printed cells, two ISO dates for sorting, the record id and the image count.
constexpr int RowLength = 8;
const QString ClassName = QStringLiteral("CKzMangelPrintout");
} // namespace

// In the Shape, 4 is the position of the report date, 5 that of the remedy date and 1 that of the
// company cell; they must match the positions the row builders in read_data() fill. The weights of
// the four printed columns add up to 1.
CKzMangelPrintout::CKzMangelPrintout(QObject* parent, int entryId)
    : CKzListPrintout(parent, entryId, {TitleText, RowLength, 4, 5, 1, {0.28, 0.28, 0.2, 0.24}})
{
    idIdx_ = IdIndex;
    imageCntIdx_ = ImageCountIndex;
}

QString CKzMangelPrintout::reformatEntryDate(const QString& isoDate) const
{
    return labelled(tr("Erfasst am: "), isoDate);
}

QString CKzMangelPrintout::reformatRemedyDate(const QString& isoDate) const
{
    return labelled(tr("Beseitigung bis: "), isoDate);
}

void CKzMangelPrintout::sort(int criterion, const QBitArray& sortBits)
{
    sortBy(criterion, sortBits);
}

// Room "Hall" with number "R12" gives "Hall (R12)"; the number alone stands without brackets. The
// description follows on a new line, and the image note comes last, only when images are printed
// as an annex and there is at least one.
QString CKzMangelPrintout::descriptionCell(const QString& room, const QString& number,
                                           const QString& description, int imageCount, bool imagesAsAnnex)
{
    QString text = room;
    if (!number.isEmpty())
        text += text.isEmpty() ? number : QStringLiteral(" (") + number + QLatin1Char(')');
    CKzListCells::append(text, QStringLiteral("\n"), description);
    if (imagesAsAnnex && imageCount > 0) {
        CKzTexts* texts = CKzTexts::self();
        CKzListCells::append(text, QStringLiteral("\n"),
                             imageCount == 1 ? texts->text(OneImageText)
                                             : texts->text(ImagesText).arg(imageCount));
    }
    return text;
}

bool CKzMangelPrintout::read_data(const QBitArray& options, bool dateFilter, QDate from, QDate to,
                                  const QList<int>& companyIds, bool imagesAsAnnex)
{
    // Set before reading, because the row builder takes the flag from the member when it composes
    // the description cell.
    imagesAsAnnex_ = imagesAsAnnex;
    return read_data(options, dateFilter, from, to, companyIds);
}

// Does not use readRows(), because the free deficiency texts of the reports are read between the
// two item statements. The rows therefore arrive as items with a company, free texts, items
// without a company, and a stable sort keeps that order among equal keys.
bool CKzMangelPrintout::read_data(const QBitArray& options, bool dateFilter, QDate from, QDate to,
                                  const QList<int>& companyIds)
{
    const CKzListRequest request = inOrder(this->request(options, dateFilter, from, to, companyIds));
    const Statements statements = itemStatements(
        QStringLiteral("entry_progress"),
        QStringLiteral(
            "entry_progress.description, entry_progress.roomname, entry_progress.roombook_number, "
            "entry_progress.id, entry_progress.image_cnt, entry_progress.date, entry.inspection_date"),
        QStringLiteral("entry_progress.type=%1 AND LENGTH(TRIM(entry_progress.description))>0")
            .arg(KVZSections::ProgressDeficiency),
        ClassName);
    const RowBuilder deficiency = [this](const CKzSqlRow& record, bool company) {
        QVector<QString> row(RowLength);
        const int imageCount = record.integer(QStringLiteral("image_cnt"));
        row[0] = descriptionCell(record.text(QStringLiteral("roomname")),
                                 record.text(QStringLiteral("roombook_number")),
                                 record.text(QStringLiteral("description")), imageCount, imagesAsAnnex_);
        // Only the first statement selects the company columns; for the other records the cell
        // stays empty.
        if (company)
            row[1] = CKzShared::getCompany4ReportFormat1(record.companyFields(), true);
        // The ISO dates are filled first, since the printed cells 2 and 3 are made from them. An
        // item without a remedy date gets an empty text in both 5 and 3.
        row[4] = isoDate(record.value(QStringLiteral("inspection_date")));
        row[5] = isoDate(record.value(QStringLiteral("date")));
        row[2] = reformatEntryDate(row.at(4));
        row[3] = reformatRemedyDate(row.at(5));
        row[IdIndex] = QString::number(record.integer(QStringLiteral("id")));
        row[ImageCountIndex] = QString::number(imageCount);
        return row;
    };
    // Row for a deficiency text stored in the report itself. It has no company and no remedy date,
    // so those cells stay empty.
    const RowBuilder freeText = [this](const CKzSqlRow& record, bool) {
        QVector<QString> row(RowLength);
        row[0] = record.text(QStringLiteral("deficiencies"));
        row[4] = isoDate(record.value(QStringLiteral("inspection_date")));
        row[2] = reformatEntryDate(row.at(4));
        // No progress record stands behind this row; with an image count of 0, readImagesInfo()
        // skips it and the id -1 is not looked up.
        row[IdIndex] = QStringLiteral("-1");
        row[ImageCountIndex] = QStringLiteral("0");
        return row;
    };

    const QString progressClauses = clauses(QStringLiteral("entry_progress.entry_id"), request);
    const QString companies =
        request.chosenCompanies() ? firms_cmd(QStringLiteral("entry_progress"), companyIds) : QString();
    QSqlQuery query(*KVZDocument::database());
    query.setForwardOnly(true);
    if (!readStatement(query, statements.withCompany + progressClauses + companies, request, true, deficiency,
                       ClassName))
        return false;
    // Free texts name no company, so they are read only when rows without a company are asked for.
    if (!request.withoutCompany())
        return true;
    const QString texts =
        QStringLiteral("SELECT inspection_date,deficiencies FROM entry WHERE LENGTH(TRIM(deficiencies))>0") +
        clauses(QStringLiteral("id"), request);
    // The unqualified id is enough here because entry is the only table. If reading the free texts
    // fails, the second call is skipped and the result is false.
    return readStatement(query, texts, request, false, freeText, ClassName) &&
           readStatement(query, statements.withoutCompany + progressClauses, request, false, deficiency,
                         ClassName);
}

// Expects a query that is prepared and has its values bound. Photos read before an error remain in
// the list, so callers must look at the result before they use it.
bool CKzMangelPrintout::readPhotos(QSqlQuery& query, const QString& function, QList<CPhoto>& photos)
{
    if (query.exec()) {
        const CKzSqlRow record(query);
        while (query.next())
            photos << CPhoto::fromRecord(record);
    }
    CKzShared::check_sql_error(query.lastError(), ClassName, function, __LINE__);
    return query.lastError().type() == QSqlError::NoError;
}

// Needs the rows in their final order: the index passed on is the key under which a row's photos
// are stored, and sorting afterwards would not move them.
void CKzMangelPrintout::readImagesInfo(const QBitArray& options, bool dateFilter, QDate from, QDate to,
                                       const QList<int>& companyIds, bool imagesAsAnnex, bool unrelatedImages)
{
    if (imagesAsAnnex) {
        const int rowCount = rows.size();
        for (int i = 0; i < rowCount; ++i)
            if (rows.at(i).value(ImageCountIndex).toInt() > 0)
                addRelatedImagesInfo2Album(rows.at(i).value(IdIndex).toInt(), i);
    }
    if (unrelatedImages)
        addUnrelatedImagesInfo2Album(options, dateFilter, from, to, companyIds);
}

void CKzMangelPrintout::addRelatedImagesInfo2Album(int relationId, int rowIndex)
{
    QSqlQuery query(*KVZDocument::database());
    query.setForwardOnly(true);
    // The join on image leaves out photo entries that have no image record.
    query.prepare(
        QStringLiteral("SELECT entry_photo.id, entry_photo.type, image.image_width, image.image_height "
                       "FROM entry_photo,image ON image.id=entry_photo.photo_image_id WHERE "
                       "entry_photo.relation_id=:relationId"));
    query.bindValue(QStringLiteral(":relationId"), relationId);
    QList<CPhoto> photos;
    // A failed query leaves the earlier rows' photos and their count standing.
    if (!readPhotos(query, QStringLiteral("addRelatedImagesInfo2Album"), photos) || photos.isEmpty())
        return;
    relatedImages_[rowIndex] = photos;
    relatedImageCount_ += photos.size();
}

// Finds the deficiency photos that have no related record: relation_id is NULL, 0 or negative. The
// report, date and company limits of the request apply to the photo's own entry and company.
void CKzMangelPrintout::addUnrelatedImagesInfo2Album(const QBitArray& options, bool dateFilter, QDate from,
                                                     QDate to, const QList<int>& companyIds)
{
    const CKzListRequest request = inOrder(this->request(options, dateFilter, from, to, companyIds));
    QString text =
        QStringLiteral(
            "SELECT entry_photo.id, entry_photo.type, image.image_width, image.image_height FROM "
            "entry_photo, "
            "entry, image ON image.id=entry_photo.photo_image_id AND entry.id=entry_photo.entry_id WHERE "
            "entry_photo.type=%1 AND (entry_photo.relation_id <= 0 OR entry_photo.relation_id IS NULL)")
            .arg(KVZSections::PhotoDeficiency) +
        clauses(QStringLiteral("entry_photo.entry_id"), request);
    if (request.chosenCompanies())
        text += firms_cmd(QStringLiteral("entry_photo"), companyIds);
    // A NULL company_id does not satisfy the comparison either, so photos without a company drop
    // out unless they were asked for.
    if (!request.withoutCompany())
        text += QStringLiteral(" AND entry_photo.company_id > 0");
    QSqlQuery query(*KVZDocument::database());
    query.setForwardOnly(true);
    query.prepare(text);
    // Binds the placeholders that clauses() wrote for the same request, with the range already in
    // order.
    bindRequest(query, request);
    QList<CPhoto> photos;
    if (!readPhotos(query, QStringLiteral("addUnrelatedImagesInfo2Album"), photos)) {
        unrelatedImageCount_ = 0;
        return;
    }
    if (photos.isEmpty())
        return;
    // Filed under the photo type, unlike the related photos, which are filed under a row index.
    unrelatedImages_[KVZSections::PhotoDeficiency] = photos;
    unrelatedImageCount_ = photos.size();
}
