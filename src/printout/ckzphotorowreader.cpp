/*
 * Reads one photo row and turns it into the texts and the picture a printout needs. The reader
 * tries one statement and falls back to a second on the same QSqlQuery; both pass through one
 * helper that binds the id, copies the columns and tells a decoded picture from one refused for
 * its size. The picture travels through the caller's QImage, the rest in the returned Row, whose
 * printable() says whether that QImage was set.
 */
#include "ckzphotorowreader.h"

#include "ckzprintout.h"
#include "ckzshared.h"
#include "ckzsqlrow.h"
#include "kvzdocument.h"
#include "kvzimagereader.h"

#include <QColor>
#include <QSqlError>
#include <QSqlQuery>

namespace {
// A plain grey area in the shape of a picture that is not decoded: the photo keeps
// its place on the page, and its caption the room to name it.
QImage placeholder(const QSize& declared)
{
    const QSize shape = declared.scaled(100, 100, Qt::KeepAspectRatio);
    // Integer scaling brings the longer side to 100 and can bring the shorter one to 0: 1000 x 5
    // becomes 100 x 0. The minimum of 1 keeps the image from being null.
    QImage area(qMax(1, shape.width()), qMax(1, shape.height()), QImage::Format_RGB32);
    area.fill(QColor(230, 230, 230));
    return area;
}

// Runs one statement for the photo and decodes its image; the company block is
// made only where the statement reads the company.
CKzPhotoRowReader::Row readOne(QSqlQuery& query, const QString& sql, int photoId, bool withCompany,
                               QImage& image)
{
    CKzPhotoRowReader::Row photo;
    query.prepare(sql);
    query.bindValue(QStringLiteral(":id"), photoId);
    if (!query.exec() || !query.next())
        return photo;
    const CKzSqlRow row(query);
    photo.pos = row.integer(QStringLiteral("pos"));
    photo.type = row.integer(QStringLiteral("type"));
    photo.relationId = row.integer(QStringLiteral("relation_id"));
    photo.imageCount = row.integer(QStringLiteral("image_cnt"));
    photo.caption = row.text(QStringLiteral("caption"));
    photo.date = CKzPrintout::reformat_date(row.text(QStringLiteral("date")));
    photo.comment = row.text(QStringLiteral("comment"));
    photo.description = row.text(QStringLiteral("description"));
    if (withCompany)
        photo.company = CKzShared::getCompany4ReportFormat1(row.companyFields(QStringLiteral("ftype")), true);
    const KVZImageReader::Picture picture =
        KVZImageReader::fromData(row.value(QStringLiteral("image")).toByteArray());
    // image is written only in these two branches. Without a row, or when neither case holds, it
    // stays as the caller passed it.
    if (!picture.image.isNull()) {
        image = picture.image;
        photo.decoded = true;
    } else if (picture.tooLarge()) {
        image = placeholder(picture.declared);
        photo.refusedSize = picture.declared;
    }
    return photo;
}
} // namespace

CKzPhotoRowReader::CKzPhotoRowReader(const QString& className, const QString& functionName)
    : className(className), functionName(functionName)
{
}

CKzPhotoRowReader::Row CKzPhotoRowReader::read(const QString& withCompany, const QString& withoutCompany,
                                               int photoId, QImage& image) const
{
    QSqlQuery query(*KVZDocument::database());
    Row photo = readOne(query, withCompany, photoId, true, image);
    CKzShared::check_sql_error(query.lastError(), className, functionName, __LINE__);
    if (photo.printable())
        return photo;
    // The second result replaces the first as a whole, so no text of the first statement survives,
    // even where this one finds no row.
    photo = readOne(query, withoutCompany, photoId, false, image);
    CKzShared::check_sql_error(query.lastError(), className, functionName, __LINE__);
    return photo;
}

void CKzPhotoRowReader::noteRefusal(const Row& photo, QList<CText>& caption)
{
    // A default QSize is -1 by -1 and counts as empty, so a photo that was not refused keeps its
    // caption untouched.
    if (photo.refusedSize.isEmpty())
        return;
    const QString note =
        tr("Bild nicht gedruckt, zu groß (%1)").arg(KVZImageReader::sizeText(photo.refusedSize));
    if (caption.isEmpty())
        caption << CText(note);
    else
        caption.first().text.prepend(note + QLatin1Char('\n'));
}
