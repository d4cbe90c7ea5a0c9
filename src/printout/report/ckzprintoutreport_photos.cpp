/*
 * Keeps the album photos of a report and turns a photo's database row into an image with caption
 * lines. setAlbumPhotos() records, by photo type, which ids an album holds and at which place each
 * stands; get_photo() and getDfcyImage() read that state later to caption a photo with its place
 * and the album's total. The albums therefore have to be set before captions are asked for, or the
 * place falls back to the stored position and the total to 0. Both readers leave the query to
 * CKzPhotoRowReader and return false when the row is not printable.
 */
#include "ckzphotorowreader.h"
#include "ckzprintoutreport.h"
#include "ckztexts.h"
#include "kvzsections.h"

namespace {
QString labelled(int textId, const QString& value)
{
    // An empty value gives an empty string, so that a label does not stand in the caption without
    // its value.
    return value.isEmpty() ? QString() : CKzTexts::self()->text(textId) + value;
}
} // namespace

// Replaces the album of one type, 1 to 5; other types are ignored. The list order gives the
// places: {12, 7} puts photo 12 at place 1 and photo 7 at place 2.
void CKzPrintoutReport::setAlbumPhotos(int type, const QList<int>& photoIdsByPos)
{
    QSet<int>* sets[] = {&photoIds1, &photoIds2, &photoIds3, &photoIds4, &photoIds5};
    if (type < 1 || type > 5)
        return;
    // photoPlaces is shared by the five types, so just this type's old ids are taken out, and that
    // must happen before the set naming them is cleared.
    for (int id : qAsConst(*sets[type - 1]))
        photoPlaces.remove(id);
    sets[type - 1]->clear();
    for (int i = 0; i < photoIdsByPos.size(); ++i) {
        sets[type - 1]->insert(photoIdsByPos[i]);
        photoPlaces.insert(photoIdsByPos[i], i + 1);
    }
}

bool CKzPrintoutReport::get_photo(int photoId, QImage& image, QList<CText>& caption) const
{
    static const QString withCompany = QStringLiteral(
        "SELECT entry_photo.pos, entry_photo.type, entry_photo.caption, entry_photo.date, "
        "entry_photo.comment, "
        "company.type as ftype, company.firstname, company.lastname, company.company, company.street, "
        "company.plz, company.city, company.telephone, company.telefax, company.mobile, company.email, "
        "image.image FROM entry_photo, company, image ON company.id=entry_photo.company_id AND "
        "image.id=entry_photo.photo_image_id WHERE entry_photo.id=:id");
    // Complements the query above: for a given id it yields a row just where the company join
    // finds none, because company_id is NULL or matches no company.
    static const QString withoutCompany =
        QStringLiteral("SELECT entry_photo.pos, entry_photo.type, entry_photo.caption, entry_photo.date, "
                       "entry_photo.comment, "
                       "image.image FROM entry_photo, image ON image.id=entry_photo.photo_image_id WHERE "
                       "entry_photo.id=:id AND "
                       "(entry_photo.company_id IS NULL OR NOT EXISTS (SELECT * FROM company where "
                       "company.id=entry_photo.company_id))");
    // Indexed by type - 1, so the range check below has to keep the type within 1 to 5.
    static const int positionTexts[] = {34, 35, 36, 73, 74};

    const CKzPhotoRowReader::Row photo =
        CKzPhotoRowReader(QStringLiteral("CKzPrintoutReport"), QStringLiteral("get_photo"))
            .read(withCompany, withoutCompany, photoId, image);
    if (!photo.printable())
        return false;
    // A type outside this range gets none of these caption lines, but its image is still returned.
    if (photo.type >= KVZSections::PhotoProgress && photo.type <= KVZSections::PhotoConstructionMaterial) {
        int count = 0;
        // The first set holding the photo gives the total; if none does, it stays 0.
        for (const QSet<int>* set : {&photoIds1, &photoIds2, &photoIds3, &photoIds4, &photoIds5}) {
            if (set->contains(photoId)) {
                count = set->size();
                break;
            }
        }
        caption << CText(CKzTexts::self()
                             ->text(positionTexts[photo.type - 1])
                             .arg(photoPlaces.value(photoId, photo.pos))
                             .arg(count))
                << CText(labelled(90, photo.caption)) << CText(CKzTexts::self()->text(37).arg(photo.date))
                << CText(labelled(89, photo.company)) << CText(photo.comment);
    }
    CKzPhotoRowReader::noteRefusal(photo, caption);
    return true;
}

bool CKzPrintoutReport::getDfcyImage(int photoId, QImage& image, QList<CText>& caption) const
{
    // The LEFT JOIN keeps a photo whose relation_id matches no entry_progress row; its description
    // is then NULL.
    static const QString withCompany = QStringLiteral(
        "SELECT entry_photo.pos, entry_photo.type, entry_photo.caption, entry_photo.date, company.type as "
        "ftype, "
        "company.firstname, company.lastname, company.company, company.street, company.plz, company.city, "
        "company.telephone, company.telefax, company.mobile, company.email, image.image, "
        "entry_progress.description FROM entry_photo, company, image ON company.id=entry_photo.company_id "
        "AND "
        "image.id=entry_photo.photo_image_id LEFT JOIN entry_progress ON "
        "entry_photo.relation_id=entry_progress.id WHERE entry_photo.id=:id");
    static const QString withoutCompany = QStringLiteral(
        "SELECT entry_photo.pos, entry_photo.type, entry_photo.caption, entry_photo.date, image.image, "
        "entry_progress.description FROM entry_photo, image ON image.id=entry_photo.photo_image_id LEFT JOIN "
        "entry_progress ON entry_photo.relation_id=entry_progress.id WHERE entry_photo.id=:id AND "
        "(entry_photo.company_id IS NULL OR NOT EXISTS (SELECT * FROM company where "
        "company.id=entry_photo.company_id))");

    const CKzPhotoRowReader::Row photo =
        CKzPhotoRowReader(QStringLiteral("CKzPrintoutReport"), QStringLiteral("getDfcyImage"))
            .read(withCompany, withoutCompany, photoId, image);
    if (!photo.printable())
        return false;
    // Takes the total from the type 2 album whatever the row's type is, which matches text 35, the
    // second entry of positionTexts in get_photo().
    const int count = photoIds2.contains(photoId) ? photoIds2.size() : 0;
    caption << CText(CKzTexts::self()->text(35).arg(photoPlaces.value(photoId, photo.pos)).arg(count))
            << CText(photo.description) << CText(labelled(90, photo.caption))
            << CText(CKzTexts::self()->text(37).arg(photo.date)) << CText(labelled(89, photo.company));
    CKzPhotoRowReader::noteRefusal(photo, caption);
    return true;
}
