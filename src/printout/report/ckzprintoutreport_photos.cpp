#include "ckzprintoutreport.h"
#include "ckzshared.h"
#include "ckzsqlrow.h"
#include "ckztexts.h"
#include "kvzdocument.h"
#include "kvzsections.h"

#include <QSqlQuery>

namespace {
// The photo read by one statement, before its caption parts are built.
struct PhotoRow
{
    bool decoded = false;
    int pos = 0;
    int type = 0;
    QString caption, date, comment, description, company;
};

// Runs one statement for the photo and decodes its image; the company block is
// made only where the statement reads the company.
PhotoRow readPhoto(QSqlQuery& query, const QString& sql, int photoId, bool withCompany, QImage& image)
{
    PhotoRow photo;
    query.prepare(sql);
    query.bindValue(QStringLiteral(":id"), photoId);
    if (!query.exec() || !query.next())
        return photo;
    const CKzSqlRow row(query);
    photo.pos = row.integer(QStringLiteral("pos"));
    photo.type = row.integer(QStringLiteral("type"));
    photo.caption = row.text(QStringLiteral("caption"));
    photo.date = CKzPrintout::reformat_date(row.text(QStringLiteral("date")));
    photo.comment = row.text(QStringLiteral("comment"));
    photo.description = row.text(QStringLiteral("description"));
    if (withCompany)
        photo.company = CKzShared::getCompany4ReportFormat1(row.companyFields(QStringLiteral("ftype")), true);
    QImage decoded;
    if (decoded.loadFromData(row.value(QStringLiteral("image")).toByteArray())) {
        image = decoded;
        photo.decoded = true;
    }
    return photo;
}

// The photo with its company, else without; each statement's error is reported
// with the line of its check.
PhotoRow readEither(const QString& withCompany, const QString& withoutCompany, const QString& function,
                    int photoId, QImage& image)
{
    QSqlQuery query(*KVZDocument::database());
    PhotoRow photo = readPhoto(query, withCompany, photoId, true, image);
    CKzShared::check_sql_error(query.lastError(), QStringLiteral("CKzPrintoutReport"), function, __LINE__);
    if (photo.decoded)
        return photo;
    photo = readPhoto(query, withoutCompany, photoId, false, image);
    CKzShared::check_sql_error(query.lastError(), QStringLiteral("CKzPrintoutReport"), function, __LINE__);
    return photo;
}

QString labelled(int textId, const QString& value)
{
    return value.isEmpty() ? QString() : CKzTexts::self()->text(textId) + value;
}
} // namespace

void CKzPrintoutReport::setAlbumPhotos(int type, const QList<int>& photoIdsByPos)
{
    QSet<int>* sets[] = {&photoIds1, &photoIds2, &photoIds3, &photoIds4, &photoIds5};
    if (type < 1 || type > 5)
        return;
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
    static const QString withoutCompany =
        QStringLiteral("SELECT entry_photo.pos, entry_photo.type, entry_photo.caption, entry_photo.date, "
                       "entry_photo.comment, "
                       "image.image FROM entry_photo, image ON image.id=entry_photo.photo_image_id WHERE "
                       "entry_photo.id=:id AND "
                       "(entry_photo.company_id IS NULL OR NOT EXISTS (SELECT * FROM company where "
                       "company.id=entry_photo.company_id))");
    static const int positionTexts[] = {34, 35, 36, 73, 74};

    const PhotoRow photo =
        readEither(withCompany, withoutCompany, QStringLiteral("get_photo"), photoId, image);
    if (!photo.decoded)
        return false;
    if (photo.type < KVZSections::PhotoProgress || photo.type > KVZSections::PhotoConstructionMaterial)
        return true;

    int count = 0;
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
    return true;
}

bool CKzPrintoutReport::getDfcyImage(int photoId, QImage& image, QList<CText>& caption) const
{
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

    const PhotoRow photo =
        readEither(withCompany, withoutCompany, QStringLiteral("getDfcyImage"), photoId, image);
    if (!photo.decoded)
        return false;
    const int count = photoIds2.contains(photoId) ? photoIds2.size() : 0;
    caption << CText(CKzTexts::self()->text(35).arg(photoPlaces.value(photoId, photo.pos)).arg(count))
            << CText(photo.description) << CText(labelled(90, photo.caption))
            << CText(CKzTexts::self()->text(37).arg(photo.date)) << CText(labelled(89, photo.company));
    return true;
}
