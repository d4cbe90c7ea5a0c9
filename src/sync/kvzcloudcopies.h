#pragma once

#include "kvzfilesafety.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileDevice>
#include <QPointer>
#include <QString>

#include <functional>

class QWidget;

// Copies a synchronised diary between its local place and the cloud folder. Each side is
// replaced only by a complete copy; a download first rotates the local backups and takes only
// a sound cloud copy. After a copy the two new file times are recorded. Silent copies show
// no box and answer the same codes.
class KVZCloudCopies
{
    Q_DECLARE_TR_FUNCTIONS(KVZMainWindow)

public:
    // From this size on a notice stays up while the copy runs.
    static constexpr qint64 ProgressFromBytes = 201000000;
    static constexpr int UploadTries = 201;
    static constexpr int RetryPauseMs = 300;

    using Record =
        std::function<void(const QString& localPath, const QDateTime& local, const QDateTime& cloud)>;

    KVZCloudCopies(QWidget* messageParent, Record record);

    // 0 done, 1 the old cloud copy cannot be replaced, 2 no copy after all tries.
    int copyLocalFile2CloudFolder(const QString& localPath, const QString& cloudFilePath, bool silent);
    // 0 done, 1 the diary's working copy is in use, 2 the oldest backup cannot be removed,
    // 3 the newest backup cannot be made, 4 the diary could not be replaced.
    int copyCloudFile2LocalFolder(const QString& cloudFilePath, const QString& localPath, bool silent);
    // The two versions of a conflict each keep a copy beside the diary, named by the side it
    // comes from: the first free "<name without a trailing .kz2 (any case)><tag>[.NN].kz2".
    // Saves rotate only the ".bak" names and a copy never replaces a file, not even one that
    // takes its name meanwhile (it moves on to the next number), so each stays until the
    // user removes it.
    static constexpr const char* CloudCopyTag = ".cloud_backup";
    static constexpr const char* LocalCopyTag = ".local_backup";
    static QString conflictCopyPath(const QString& folder, const QString& fileName, const char* tag);
    // The names the next copy of each version of the diary at localPath takes.
    static QString getCloudFileBackupPath(const QString& folder, const QString& fileName);
    static QString localCopyPath(const QString& localPath);
    // A complete, synced copy of the cloud copy under a free conflict name beside the diary
    // (backup), to be made before anything overwrites the cloud copy. false when it could not
    // be made; reason() then tells why.
    static bool backUpCloudFile(const QString& cloudFilePath, const QString& localPath, QString& backup);
    // The same of the diary itself, to be made before the cloud version replaces it.
    static bool backUpLocalFile(const QString& localPath, QString& backup);
    // backUpLocalFile with its boxes: the name written, or why nothing was and that the diary
    // stays as it is. false when no copy was made.
    bool keepLocalVersion(const QString& localPath);
    static bool showsProgress(qint64 bytes) { return bytes >= ProgressFromBytes; }
    // The tail of a failed complete copy (not for Replaced), with the system's reason.
    static QString replaceFailureTail(KVZFileSafety::Result result);
    // "Fehler N\n<text>": the tail of a failed file step's message.
    static QString errorTail(QFileDevice::FileError error, const QString& text);
    // errorTail with the system's reason of the failed step, or the text where it gave none.
    static QString reasonTail(QFileDevice::FileError error, const QString& text);
    // The system's reason of the last failed file step; where it gave none, the fallback or,
    // for none, that the file cannot be copied.
    static QString reason(const QString& fallback = QString());

private:
    void fileError(const QString& text, const QString& tail);

    QPointer<QWidget> parent;
    Record record;
};
