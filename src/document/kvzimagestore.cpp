/*
 * Reads, writes and deletes the rows of the image table and deletes rows of the audio table. A
 * picture file passes through preparedPicture, which turns and scales it, before insert encodes it
 * and stores it with its thumbnail; exchange does the same encoding for a row that exists already.
 * Reading goes the other way: data fetches the stored bytes, and pixmap and exportTo decode them.
 * Failures are told through return values, and no method shows a message.
 */
#include "kvzimagestore.h"

#include "kvzexifreader.h"
#include "kvzimageencoder.h"
#include "kvzimagereader.h"
#include "kvzphotosize.h"

#include <QSqlQuery>

namespace {
QImage decode(const QByteArray& bytes)
{
    return KVZImageReader::fromData(bytes).image;
}

// Binds the picture and its thumbnail with their sizes and the thumbnail's content type.
void bindEncoded(QSqlQuery& query, const KVZImageEncoder::Encoded& encoded)
{
    query.bindValue(QStringLiteral(":image"), encoded.image);
    query.bindValue(QStringLiteral(":image_width"), encoded.imageSize.width());
    query.bindValue(QStringLiteral(":image_height"), encoded.imageSize.height());
    query.bindValue(QStringLiteral(":thumbnail"), encoded.thumbnail);
    query.bindValue(QStringLiteral(":thumbnail_ct"), QString::fromLatin1(KVZImageEncoder::ContentType));
    query.bindValue(QStringLiteral(":thumbnail_width"), encoded.thumbnailSize.width());
    query.bindValue(QStringLiteral(":thumbnail_height"), encoded.thumbnailSize.height());
}
} // namespace

KVZImageStore::KVZImageStore(QSqlDatabase db) : db(db) {}

// The orientation is read from the file itself, because the loaded image has not been turned. A
// stored 4000 x 3000 picture with orientation 6 becomes 3000 x 4000 and, with a configured side of
// 1200, ends as 900 x 1200. A side of 0 or less gives a null image.
QImage KVZImageStore::preparedPicture(const QString& path)
{
    const int side = KVZPhotoSize::configured();
    const QImage loaded = KVZImageEncoder::load(path);
    if (loaded.isNull())
        return QImage();
    const QImage upright = KVZImageEncoder::upright(loaded, KVZExifReader::orientation(path));
    return KVZImageEncoder::scaledToSide(upright, side);
}

// Encoding comes before the statement, so a null picture or a failed encoding returns -1 without
// touching the table.
int KVZImageStore::insert(const QImage& picture)
{
    KVZImageEncoder::Encoded encoded;
    if (!KVZImageEncoder::encode(picture, encoded))
        return -1;
    QSqlQuery query(db);
    query.prepare(QStringLiteral(
        "INSERT INTO image (image, image_ct, image_width, image_height, thumbnail, thumbnail_ct, "
        "thumbnail_width, thumbnail_height) VALUES (:image, :image_ct, :image_width, :image_height, "
        ":thumbnail, :thumbnail_ct, :thumbnail_width, :thumbnail_height)"));
    bindEncoded(query, encoded);
    // Bound here and not in bindEncoded, because the UPDATE in exchange shares that helper and has
    // no such placeholder.
    query.bindValue(QStringLiteral(":image_ct"), QString::fromLatin1(KVZImageEncoder::ContentType));
    if (!query.exec())
        return -1;
    return query.lastInsertId().toInt();
}

int KVZImageStore::exchange(int id, const QPixmap& pixmap, bool scale)
{
    QImage picture = pixmap.toImage();
    if (picture.isNull())
        return -1;
    // Without scale the pixmap is stored in its own size. The thumbnail is made anew in both
    // cases, so it matches the new picture.
    if (scale)
        picture = KVZImageEncoder::scaledToSide(picture, KVZPhotoSize::configured());
    KVZImageEncoder::Encoded encoded;
    if (!KVZImageEncoder::encode(picture, encoded))
        return -1;
    // The picture's content type stays as stored; every stored picture is a JPEG.
    QSqlQuery query(db);
    query.prepare(QStringLiteral(
        "UPDATE image SET image = :image, image_width = :image_width, image_height = :image_height, "
        "thumbnail = :thumbnail, thumbnail_ct = :thumbnail_ct, thumbnail_width = :thumbnail_width, "
        "thumbnail_height = :thumbnail_height WHERE id = :id"));
    bindEncoded(query, encoded);
    query.bindValue(QStringLiteral(":id"), id);
    return query.exec() ? 0 : -1;
}

// An empty list can mean an empty table or a failed query.
QList<int> KVZImageStore::ids()
{
    QList<int> ids;
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("SELECT id FROM image")))
        return ids;
    while (query.next())
        ids.append(query.value(0).toInt());
    return ids;
}

QByteArray KVZImageStore::data(int id, bool thumbnail)
{
    QSqlQuery query(db);
    // A column name cannot be bound as a value, so each column has its own fixed statement.
    query.prepare(thumbnail ? QStringLiteral("SELECT thumbnail FROM image WHERE id = :id")
                            : QStringLiteral("SELECT image FROM image WHERE id = :id"));
    query.bindValue(QStringLiteral(":id"), id);
    // A failed query and an unknown id both give an empty array, which pixmap turns into a null
    // pixmap.
    if (!query.exec() || !query.next())
        return QByteArray();
    return query.value(0).toByteArray();
}

bool KVZImageStore::metadata(int id, QMap<QString, QVariant>& map)
{
    // The keys are paired with the query's values by position, so this list and the SELECT below
    // must keep the same order.
    static const QStringList columns = {
        QStringLiteral("image_ct"),        QStringLiteral("image_width"),
        QStringLiteral("image_height"),    QStringLiteral("thumbnail_ct"),
        QStringLiteral("thumbnail_width"), QStringLiteral("thumbnail_height")};
    QSqlQuery query(db);
    query.prepare(QStringLiteral("SELECT image_ct, image_width, image_height, thumbnail_ct, thumbnail_width, "
                                 "thumbnail_height FROM image WHERE id = :id"));
    query.bindValue(QStringLiteral(":id"), id);
    // On failure the map is left as the caller passed it; on success keys it already holds are
    // overwritten.
    if (!query.exec() || !query.next())
        return false;
    for (int i = 0; i < columns.size(); ++i)
        map.insert(columns.at(i), query.value(i));
    return true;
}

// The count tells whether entries still refer to a picture. A caller must keep -1 apart from 0:
// the first means that the use is unknown, the second that no photo row names the picture.
int KVZImageStore::useCount(int id)
{
    QSqlQuery query(db);
    query.prepare(
        QStringLiteral("SELECT count(photo_image_id) FROM entry_photo WHERE photo_image_id = :imageID"));
    query.bindValue(QStringLiteral(":imageID"), id);
    if (!query.exec())
        return -1;
    return query.next() ? query.value(0).toInt() : 0;
}

QPixmap KVZImageStore::pixmap(int id, bool thumbnail)
{
    const QByteArray bytes = data(id, thumbnail);
    if (bytes.isEmpty())
        return QPixmap();
    const QImage image = decode(bytes);
    return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}

// The picture is decoded and encoded again, not copied byte for byte. As no format is named, Qt
// picks it from the suffix of the path, so a suffix it cannot write gives 2.
int KVZImageStore::exportTo(int id, const QString& path)
{
    const QImage image = decode(data(id, false));
    if (image.isNull())
        return 1;
    return image.save(path) ? 0 : 2;
}

bool KVZImageStore::remove(int id)
{
    return deleteRow(QStringLiteral("DELETE FROM image WHERE id = :id"), id);
}

bool KVZImageStore::removeAudio(int id)
{
    return deleteRow(QStringLiteral("DELETE FROM audio WHERE id = :id"), id);
}

// The statement must hold an :id placeholder. True means that the statement ran; an id without a
// row also gives true, as deleting nothing is no error in SQL.
bool KVZImageStore::deleteRow(const QString& statement, int id)
{
    QSqlQuery query(db);
    query.prepare(statement);
    query.bindValue(QStringLiteral(":id"), id);
    return query.exec();
}
