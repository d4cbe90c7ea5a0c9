/*
 * Loads one album photo and builds its caption: a numbered header, then description, title, date
 * and company. CKzPhotoRowReader fetches the row and the image. The number comes from dfcyPhotoNo_
 * and lastDfcyId_, which keep their values between calls, so each photo has to be loaded once per
 * printout and in print order.
 */
#include "ckzphotorowreader.h"
#include "ckztableprintout.h"
#include "ckztexts.h"

namespace {
constexpr int LinkedAlbum = 1;
// These ids are positions in the list of CKzTexts and have to follow any shift there.
constexpr int LinkedHeaderText = 84;   // "Bild %1 von %2 zu Mangel:"
constexpr int UnlinkedHeaderText = 35; // "Bild %1 von %2 von Mängel"
constexpr int DateText = 37;           // "Datum: %1"
constexpr int CompanyText = 89;        // "Firma: "
constexpr int TitleText = 90;          // "Fototitel: "

QString labelled(int textId, const QString& value)
{
    // Without a value the label is dropped as well, so no bare label is printed.
    return value.isEmpty() ? QString() : CKzTexts::self()->text(textId) + value;
}
} // namespace

bool CKzTablePrintout::getDfcyImage(int photoId, QImage& image, QList<CText>& caption, int kind)
{
    static const QString withCompany = QStringLiteral(
        "SELECT entry_photo.relation_id, entry_photo.type, entry_photo.caption, entry_photo.date, "
        "company.type as ftype, company.firstname, company.lastname, company.company, company.street, "
        "company.plz, company.city, company.telephone, company.telefax, company.mobile, company.email, "
        "image.image, entry_progress.description, entry_progress.image_cnt FROM entry_photo, company, image "
        "ON company.id=entry_photo.company_id AND image.id=entry_photo.photo_image_id LEFT JOIN "
        "entry_progress ON entry_photo.relation_id=entry_progress.id WHERE entry_photo.id=:id");
    // Covers the photos that the inner join of withCompany leaves out: those with no company id or
    // with an id that has no company row. No photo matches both statements.
    static const QString withoutCompany = QStringLiteral(
        "SELECT entry_photo.relation_id, entry_photo.type, entry_photo.caption, entry_photo.date, "
        "image.image, entry_progress.description, entry_progress.image_cnt FROM entry_photo, image ON "
        "image.id=entry_photo.photo_image_id LEFT JOIN entry_progress ON "
        "entry_photo.relation_id=entry_progress.id WHERE entry_photo.id=:id AND (entry_photo.company_id IS "
        "NULL OR NOT EXISTS (SELECT * FROM company where company.id=entry_photo.company_id))");

    const CKzPhotoRowReader::Row photo =
        CKzPhotoRowReader(QStringLiteral("CKzTablePrintout"), QStringLiteral("getDfcyImage"))
            .read(withCompany, withoutCompany, photoId, image);
    if (!photo.printable())
        return false;

    // Relation ids 7, 7, 9 give the numbers 1, 2, 1, while ids of 0 or less just continue the
    // count. A photo that is not printable has already returned and uses up no number.
    if (photo.relationId <= 0 || photo.relationId == lastDfcyId_) {
        ++dfcyPhotoNo_;
    } else {
        dfcyPhotoNo_ = 1;
        lastDfcyId_ = photo.relationId;
    }
    CKzTexts* texts = CKzTexts::self();
    // Unlinked photos are numbered after the linked ones: with 5 related and 3 unrelated images
    // the first one reads 6 of 8.
    const QString header = kind == LinkedAlbum
                               ? texts->text(LinkedHeaderText)
                                     .arg(QString::number(dfcyPhotoNo_), QString::number(photo.imageCount))
                               : texts->text(UnlinkedHeaderText)
                                     .arg(QString::number(relatedImageCount_ + dfcyPhotoNo_),
                                          QString::number(relatedImageCount_ + unrelatedImageCount_));
    caption << CText(header) << CText(photo.description) << CText(labelled(TitleText, photo.caption))
            << CText(texts->text(DateText).arg(photo.date)) << CText(labelled(CompanyText, photo.company));
    CKzPhotoRowReader::noteRefusal(photo, caption);
    return true;
}
