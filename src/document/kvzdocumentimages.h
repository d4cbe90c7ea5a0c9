#pragma once

#include "kvzdocument.h"

// The document's side of its pictures and dictations: adding and deleting them
// in KVZImageStore while counting deletions for the compaction offer of the
// save, and the temporary files of pictures and thumbnails, written once per id.
class KVZDocumentImages
{
public:
    explicit KVZDocumentImages(KVZDocument& doc);

    // A picture file, turned upright and fitted to the photo size; -1 when unreadable.
    int create(const QString& path);
    bool remove(int id);
    bool removeAudio(int id);
    void decrementImageCount();
    void decrementAudioCount();
    void resetAudioCount();

    // The temporary file's path; empty when it cannot be written.
    QString tempFile(int id, bool thumbnail);
    // Writes the temporary file, records it for the upload and returns its file name.
    QString recordUpload(int id, bool thumbnail);
    static QList<QString> uploads(const KVZDocument& doc);
    void clearUploads();

private:
    KVZDocument& doc;
};
