#include "kvzdocument.h"

#include "kvzexifreader.h"
#include "kvzimageencoder.h"
#include "kvzphotosize.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QSqlQuery>

namespace {
QImage decode(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    return reader.read();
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

QString tempFileName(int id, bool thumbnail)
{
    return QStringLiteral("image-") + QString::number(id) +
           (thumbnail ? QStringLiteral("-thumbnail.jpg") : QStringLiteral(".jpg"));
}
} // namespace

int KVZDocument::createImage(const QString& path)
{
    const int side = KVZPhotoSize::configured();
    const QImage loaded = KVZImageEncoder::load(path);
    if (loaded.isNull())
        return -1;
    const QImage upright = KVZImageEncoder::upright(loaded, KVZExifReader::orientation(path));
    const QImage scaled = KVZImageEncoder::scaledToSide(upright, side);
    if (scaled.isNull())
        return -1;
    decrementCompactDbImageCnt();
    return insertImage(scaled);
}

int KVZDocument::createImage(const QPixmap& pixmap)
{
    return insertImage(pixmap.toImage());
}

int KVZDocument::insertImage(const QImage& picture)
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
    query.bindValue(QStringLiteral(":image_ct"), QString::fromLatin1(KVZImageEncoder::ContentType));
    if (!query.exec())
        return -1;
    return query.lastInsertId().toInt();
}

int KVZDocument::exchangeImage(int id, const QPixmap& pixmap, bool scale)
{
    QImage picture = pixmap.toImage();
    if (picture.isNull())
        return -1;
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

QList<int> KVZDocument::getImageIds()
{
    QList<int> ids;
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("SELECT id FROM image")))
        return ids;
    while (query.next())
        ids.append(query.value(0).toInt());
    return ids;
}

QByteArray KVZDocument::readImageColumn(int id, bool thumbnail)
{
    QSqlQuery query(db);
    query.prepare(thumbnail ? QStringLiteral("SELECT thumbnail FROM image WHERE id = :id")
                            : QStringLiteral("SELECT image FROM image WHERE id = :id"));
    query.bindValue(QStringLiteral(":id"), id);
    if (!query.exec() || !query.next())
        return QByteArray();
    return query.value(0).toByteArray();
}

QByteArray KVZDocument::getImageData(int id)
{
    return readImageColumn(id, false);
}

QByteArray KVZDocument::getImageThumbnailData(int id)
{
    return readImageColumn(id, true);
}

QPixmap KVZDocument::getImagePixmap(int id)
{
    const QByteArray bytes = getImageData(id);
    if (bytes.isEmpty())
        return QPixmap();
    return QPixmap::fromImage(decode(bytes));
}

QPixmap KVZDocument::getImageThumbnailPixmap(int id)
{
    const QByteArray bytes = getImageThumbnailData(id);
    if (bytes.isEmpty())
        return QPixmap();
    const QImage image = decode(bytes);
    return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}

bool KVZDocument::getImageMetadata(int id, QMap<QString, QVariant>& map)
{
    static const QStringList columns = {
        QStringLiteral("image_ct"),        QStringLiteral("image_width"),
        QStringLiteral("image_height"),    QStringLiteral("thumbnail_ct"),
        QStringLiteral("thumbnail_width"), QStringLiteral("thumbnail_height")};
    QSqlQuery query(db);
    query.prepare(QStringLiteral("SELECT image_ct, image_width, image_height, thumbnail_ct, thumbnail_width, "
                                 "thumbnail_height FROM image WHERE id = :id"));
    query.bindValue(QStringLiteral(":id"), id);
    if (!query.exec() || !query.next())
        return false;
    for (int i = 0; i < columns.size(); ++i)
        map.insert(columns.at(i), query.value(i));
    return true;
}

int KVZDocument::exportImage(int id, const QString& path)
{
    const QImage image = decode(getImageData(id));
    if (image.isNull())
        return 1;
    return image.save(path) ? 0 : 2;
}

QString KVZDocument::writeImageTempFile(int id, bool thumbnail)
{
    QHash<int, QString>& cache = thumbnail ? thumbnailTempFiles : imageTempFiles;
    const auto cached = cache.constFind(id);
    if (cached != cache.constEnd())
        return cached.value();
    if (imageTempFolder.isEmpty())
        return QString();
    const QByteArray bytes = thumbnail ? getImageThumbnailData(id) : getImageData(id);
    if (bytes.isNull())
        return QString();
    const QString path = QDir(imageTempFolder).filePath(tempFileName(id, thumbnail));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        return QString();
    file.close();
    if (file.error() != QFileDevice::NoError)
        return QString();
    cache.insert(id, path);
    return path;
}

QString KVZDocument::getImageTempPath(int id)
{
    return writeImageTempFile(id, false);
}

QString KVZDocument::getImageThumbnailTempPath(int id)
{
    return writeImageTempFile(id, true);
}

QString KVZDocument::recordUpload(int id, bool thumbnail)
{
    const QString path = writeImageTempFile(id, thumbnail);
    if (path.isEmpty())
        return QString();
    const QFileInfo info(path);
    (thumbnail ? uploadThumbnailFiles : uploadImageFiles).insert(id, info.absoluteFilePath());
    return info.fileName();
}

QString KVZDocument::getImageTempPath4Upload(int id)
{
    return recordUpload(id, false);
}

QString KVZDocument::getImageThumbnailTempPath4Upload(int id)
{
    return recordUpload(id, true);
}

QList<QString> KVZDocument::getListOfUploadImages() const
{
    // QMap keeps its keys in ascending order, so both halves come sorted by image id.
    return uploadImageFiles.values() + uploadThumbnailFiles.values();
}

void KVZDocument::clearListOfUploadImages()
{
    uploadImageFiles.clear();
    uploadThumbnailFiles.clear();
}

bool KVZDocument::deleteImage(int id)
{
    QSqlQuery query(db);
    query.prepare(QStringLiteral("DELETE FROM image WHERE id = :id"));
    query.bindValue(QStringLiteral(":id"), id);
    if (!query.exec())
        return false;
    ++compactDbImageCnt;
    return true;
}

int KVZDocument::countImageAccess(int id)
{
    QSqlQuery query(db);
    query.prepare(
        QStringLiteral("SELECT count(photo_image_id) FROM entry_photo WHERE photo_image_id = :imageID"));
    query.bindValue(QStringLiteral(":imageID"), id);
    if (!query.exec())
        return -1;
    return query.next() ? query.value(0).toInt() : 0;
}

bool KVZDocument::deleteAudioRecord(int id)
{
    QSqlQuery query(db);
    query.prepare(QStringLiteral("DELETE FROM audio WHERE id = :id"));
    query.bindValue(QStringLiteral(":id"), id);
    if (!query.exec())
        return false;
    if (id > 0)
        ++compactDbAudioCnt;
    return true;
}

void KVZDocument::decrementCompactDbImageCnt()
{
    compactDbImageCnt = qMax(0, compactDbImageCnt - 1);
}

void KVZDocument::decrementCompactDbAudioCnt()
{
    compactDbAudioCnt = qMax(0, compactDbAudioCnt - 1);
}

void KVZDocument::resetCompactDbAudioCnt()
{
    compactDbAudioCnt = 0;
}
