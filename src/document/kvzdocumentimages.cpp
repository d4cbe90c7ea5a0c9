/*
 * Keeps the document's counters and file caches in step with the pictures and dictations in
 * KVZImageStore. Temporary files are written on first request, and recordUpload() builds on
 * tempFile() to collect the files to send. All state lives in the KVZDocument, so short-lived
 * objects of this class share it.
 */
#include "kvzdocumentimages.h"

#include "kvzimagestore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
// Id 12 gives image-12.jpg and image-12-thumbnail.jpg, so both fit in one folder.
QString tempFileName(int id, bool thumbnail)
{
    return QStringLiteral("image-") + QString::number(id) +
           (thumbnail ? QStringLiteral("-thumbnail.jpg") : QStringLiteral(".jpg"));
}
} // namespace

KVZDocumentImages::KVZDocumentImages(KVZDocument& doc) : doc(doc) {}

int KVZDocumentImages::create(const QString& path)
{
    const QImage picture = KVZImageStore::preparedPicture(path);
    if (picture.isNull())
        return -1;
    decrementImageCount();
    return KVZImageStore(*KVZDocument::database()).insert(picture);
}

bool KVZDocumentImages::remove(int id)
{
    // Only a deletion the store reports as done is counted.
    if (!KVZImageStore(*KVZDocument::database()).remove(id))
        return false;
    ++doc.compactDbImageCnt;
    return true;
}

bool KVZDocumentImages::removeAudio(int id)
{
    if (!KVZImageStore(*KVZDocument::database()).removeAudio(id))
        return false;
    // An id of 0 or below is not counted, even when the store reports success.
    if (id > 0)
        ++doc.compactDbAudioCnt;
    return true;
}

void KVZDocumentImages::decrementImageCount()
{
    // Stops at zero: 2 becomes 1, but 0 stays 0.
    doc.compactDbImageCnt = qMax(0, doc.compactDbImageCnt - 1);
}

void KVZDocumentImages::decrementAudioCount()
{
    doc.compactDbAudioCnt = qMax(0, doc.compactDbAudioCnt - 1);
}

void KVZDocumentImages::resetAudioCount()
{
    doc.compactDbAudioCnt = 0;
}

QString KVZDocumentImages::tempFile(int id, bool thumbnail)
{
    QHash<int, QString>& cache = thumbnail ? doc.thumbnailTempFiles : doc.imageTempFiles;
    const auto cached = cache.constFind(id);
    // A cached path is returned without looking at the disk, so these files must stay in place
    // while the cache holds them.
    if (cached != cache.constEnd())
        return cached.value();
    if (doc.imageTempFolder.isEmpty())
        return QString();
    const QByteArray bytes = KVZImageStore(*KVZDocument::database()).data(id, thumbnail);
    if (bytes.isNull())
        return QString();
    const QString path = QDir(doc.imageTempFolder).filePath(tempFileName(id, thumbnail));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        return QString();
    // Buffered bytes may reach the disk only on closing, so the error is read afterwards.
    file.close();
    if (file.error() != QFileDevice::NoError)
        return QString();
    // Entered only after a complete write; a failed attempt is tried again on the next call.
    cache.insert(id, path);
    return path;
}

QString KVZDocumentImages::recordUpload(int id, bool thumbnail)
{
    const QString path = tempFile(id, thumbnail);
    if (path.isEmpty())
        return QString();
    const QFileInfo info(path);
    (thumbnail ? doc.uploadThumbnailFiles : doc.uploadImageFiles).insert(id, info.absoluteFilePath());
    return info.fileName();
}

QList<QString> KVZDocumentImages::uploads(const KVZDocument& doc)
{
    // QMap keeps its keys in ascending order, so both halves come sorted by image id.
    return doc.uploadImageFiles.values() + doc.uploadThumbnailFiles.values();
}

void KVZDocumentImages::clearUploads()
{
    doc.uploadImageFiles.clear();
    doc.uploadThumbnailFiles.clear();
}
