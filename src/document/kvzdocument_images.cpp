/*
 * Gives the document its picture and audio access by passing requests to a KVZImageStore built on
 * the current connection. Pictures are written to temp files on demand, with one cache for full
 * size and one for thumbnails, and files meant for upload are noted in two further maps. Counters
 * of deleted pictures and audio records are kept here too, and offerCompaction() decides from them
 * whether to suggest compacting the database.
 */
#include "kvzdocument.h"

#include "kvzimagestore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
QString tempFileName(int id, bool thumbnail)
{
    return QStringLiteral("image-") + QString::number(id) +
           (thumbnail ? QStringLiteral("-thumbnail.jpg") : QStringLiteral(".jpg"));
}
} // namespace

int KVZDocument::createImage(const QString& path)
{
    const QImage picture = KVZImageStore::preparedPicture(path);
    if (picture.isNull())
        return -1;
    // A new picture offsets one earlier deletion, since SQLite can reuse the freed pages. A file
    // that gave no picture has returned before this and leaves the counter alone.
    decrementCompactDbImageCnt();
    return KVZImageStore(db).insert(picture);
}

int KVZDocument::createImage(const QPixmap& pixmap)
{
    return KVZImageStore(db).insert(pixmap.toImage());
}

int KVZDocument::exchangeImage(int id, const QPixmap& pixmap, bool scale)
{
    return KVZImageStore(db).exchange(id, pixmap, scale);
}

QList<int> KVZDocument::getImageIds()
{
    return KVZImageStore(db).ids();
}

bool KVZDocument::getImageMetadata(int id, QMap<QString, QVariant>& map)
{
    return KVZImageStore(db).metadata(id, map);
}

int KVZDocument::countImageAccess(int id)
{
    return KVZImageStore(db).useCount(id);
}

QByteArray KVZDocument::getImageData(int id)
{
    return KVZImageStore(db).data(id, false);
}

QByteArray KVZDocument::getImageThumbnailData(int id)
{
    return KVZImageStore(db).data(id, true);
}

QPixmap KVZDocument::getImagePixmap(int id)
{
    return KVZImageStore(db).pixmap(id, false);
}

QPixmap KVZDocument::getImageThumbnailPixmap(int id)
{
    return KVZImageStore(db).pixmap(id, true);
}

int KVZDocument::exportImage(int id, const QString& path)
{
    return KVZImageStore(db).exportTo(id, path);
}

QString KVZDocument::writeImageTempFile(int id, bool thumbnail)
{
    QHash<int, QString>& cache = thumbnail ? thumbnailTempFiles : imageTempFiles;
    const auto cached = cache.constFind(id);
    // A picture is written once per size; later calls get the same path without reading the
    // database again.
    if (cached != cache.constEnd())
        return cached.value();
    if (imageTempFolder.isEmpty())
        return QString();
    const QByteArray bytes = thumbnail ? getImageThumbnailData(id) : getImageData(id);
    if (bytes.isNull())
        return QString();
    const QString path = QDir(imageTempFolder).filePath(tempFileName(id, thumbnail));
    QFile file(path);
    // A short write counts as a failure. Nothing is cached then, so the next call tries again.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        return QString();
    file.close();
    // Buffered bytes may reach the file only on close(), so the error is checked after it.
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
    // The map keeps the absolute path for the upload list, while the caller gets the bare file
    // name. A repeated id replaces its entry.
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
    if (!KVZImageStore(db).remove(id))
        return false;
    ++compactDbImageCnt;
    return true;
}

bool KVZDocument::deleteAudioRecord(int id)
{
    if (!KVZImageStore(db).removeAudio(id))
        return false;
    // A success reported for an id of 0 or less does not count as a deletion.
    if (id > 0)
        ++compactDbAudioCnt;
    return true;
}

void KVZDocument::decrementCompactDbImageCnt()
{
    // Stops at 0, so pictures added before any deletion do not offset later ones.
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
