/*
 * Copies a document to and from the cloud folder and makes conflict copies beside the local one.
 * New content is first completed and only then put in place, so a failure on the way leaves the
 * old file standing. The reason for a failure travels through the last error of KVZFileOps: the
 * copying functions clear it at their start, and reason reads it for the message. After a
 * successful transfer the record callback gets the times of both files.
 */
#include "kvzcloudcopies.h"

#include "ckzshared.h"
#include "kvzbackupgenerations.h"
#include "kvzbusynotice.h"
#include "kvzfileops.h"
#include "kvzfilesafety.h"
#include "kvzleftoverworkingcopy.h"
#include "kvzlockinfo.h"
#include "kvzmessagebox.h"
#include "kvzsleep.h"
#include "kvzsyncfiletime.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <memory>

namespace {
QString native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

QString tail(QFileDevice::FileError error, const QString& text)
{
    return KVZCloudCopies::reasonTail(error, text);
}
} // namespace

QString KVZCloudCopies::errorTail(QFileDevice::FileError error, const QString& text)
{
    // For example ReadError, which is 1, gives "Fehler 1", a line break and the text.
    return QStringLiteral("Fehler %1\n%2").arg(int(error)).arg(text);
}

QString KVZCloudCopies::reason(const QString& fallback)
{
    // The recorded system error wins over the caller's text. It has to be cleared before an
    // operation, or the message could name the cause of an earlier failure.
    const QString system = KVZFileOps::lastError();
    if (!system.isEmpty())
        return system;
    return fallback.isEmpty() ? tr("Die Datei kann nicht kopiert werden.") : fallback;
}

QString KVZCloudCopies::reasonTail(QFileDevice::FileError error, const QString& text)
{
    return errorTail(error, reason(text));
}

QString KVZCloudCopies::replaceFailureTail(KVZFileSafety::Result result)
{
    switch (result) {
    case KVZFileSafety::CheckFailed:
        // Bypasses reason on purpose: the content was rejected, so a system error text would point
        // to the wrong cause.
        return errorTail(QFileDevice::ReadError, tr("Die Cloud-Datei ist unvollständig oder beschädigt."));
    case KVZFileSafety::ReplaceFailed:
        return tail(QFileDevice::RenameError, tr("Das Dokument kann nicht ersetzt werden."));
    default:
        return tail(QFileDevice::CopyError, tr("Die Datei kann nicht kopiert werden."));
    }
}

namespace {
// How many taken names a conflict copy passes, each taken by another program between the look
// for a free name and the copy's placing, before it gives up.
constexpr int ConflictCopyTries = 100;

// The conflict copy's name with its number (none for 0): "<name without a trailing .kz2, in any
// case><tag>[.NN].kz2".
QString conflictCopyName(const QString& folder, const QString& fileName, const char* tag, int number)
{
    const QString suffix = QStringLiteral(".kz2");
    QString base = fileName;
    // With tag T, "Plan.KZ2" becomes "PlanT.kz2" for number 0 and "PlanT.03.kz2" for 3. Two digits
    // are the least, so 120 is written in full.
    if (base.endsWith(suffix, Qt::CaseInsensitive))
        base.chop(suffix.size());
    base += QLatin1String(tag);
    if (number > 0)
        base += QLatin1Char('.') + QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
    return native(folder + QLatin1Char('/') + base + suffix);
}

int firstFreeNumber(const QString& folder, const QString& fileName, const char* tag)
{
    // Counts up to the first gap. The name is free only at this moment, which is why
    // placeConflictCopy still renames with renameIfFree.
    int number = 0;
    while (QFileInfo::exists(conflictCopyName(folder, fileName, tag, number)))
        ++number;
    return number;
}

// A complete, synced copy of source under the first free conflict name beside localPath (copy),
// put in place by a rename that never replaces a file: a name taken meanwhile gives the next.
bool placeConflictCopy(const QString& source, const QString& localPath, const char* tag, QString& copy)
{
    const QFileInfo local(localPath);
    const QString folder = local.absolutePath();
    KVZFileOps* ops = KVZFileOps::instance();
    // Cleared so that the test for an empty error after the loop speaks of this run only.
    KVZFileOps::setLastError(QString());
    int number = firstFreeNumber(folder, local.fileName(), tag);
    copy = conflictCopyName(folder, local.fileName(), tag, number);
    QString part;
    // No check is passed here, unlike in the download: a conflict copy keeps the file as it is,
    // even if its content is damaged.
    if (KVZFileSafety::copyBeside(source, copy, {}, part) != KVZFileSafety::Ready)
        return false;
    // The finished part is reused for each name, so a taken name costs only another rename. If
    // number 2 was free at the look but is taken now, the next try is 3.
    for (int tries = 0; tries < ConflictCopyTries; ++tries, ++number) {
        copy = conflictCopyName(folder, local.fileName(), tag, number);
        const KVZFileOps::Placement placed = ops->renameIfFree(part, copy);
        if (placed == KVZFileOps::Placement::Placed) {
            // The copy's content is already synced; this does the same for its new name in the
            // folder.
            ops->syncFolder(folder);
            return true;
        }
        if (placed == KVZFileOps::Placement::Failed)
            break;
    }
    // When all tries met taken names there may be no system error to show, so a text of its own
    // fills the gap.
    if (KVZFileOps::lastError().isEmpty())
        KVZFileOps::setLastError(KVZCloudCopies::tr("Alle Namen für die Sicherungskopie sind vergeben."));
    // Holds the last error during the removal, so that the caller's message gives the reason for
    // the failed copy and not the result of the clean-up.
    const KVZFileOps::KeepError keep;
    ops->remove(part);
    return false;
}
} // namespace

bool KVZCloudCopies::backUpCloudFile(const QString& cloudFilePath, const QString& localPath, QString& backup)
{
    // The copy lies beside the local document, not in the cloud folder. backup is also set on
    // failure, to the last name tried, so that a message can show it.
    return placeConflictCopy(cloudFilePath, localPath, CloudCopyTag, backup);
}

bool KVZCloudCopies::backUpLocalFile(const QString& localPath, QString& backup)
{
    return placeConflictCopy(localPath, localPath, LocalCopyTag, backup);
}

bool KVZCloudCopies::keepLocalVersion(const QString& localPath)
{
    QString copy;
    // On false the caller must not go on to take the cloud version, since the message promises
    // that the document stays unchanged.
    if (!backUpLocalFile(localPath, copy)) {
        KVZMessageBox::critical(
            parent, tr("Fehler Cloud Synchronisation"),
            tr("Erstellen der Backup-Datei\n%1\n fehlgeschlagen.\n\n").arg(native(copy)) +
                tail(QFileDevice::CopyError, tr("Die Datei kann nicht kopiert werden.")) +
                tr("\n\nDas Dokument bleibt unverändert; die Cloud-Version wurde nicht übernommen."));
        return false;
    }
    KVZMessageBox::information(parent, tr("Datei Backup"),
                               tr("Von der Datei\n%1\n wurde eine Sicherungskopie erstellt unter\n%2.")
                                   .arg(QFileInfo(localPath).fileName(), native(copy)));
    return true;
}

KVZCloudCopies::KVZCloudCopies(QWidget* messageParent, Record recordTimes)
    : parent(messageParent), record(std::move(recordTimes))
{
}

void KVZCloudCopies::fileError(const QString& text, const QString& errorTail)
{
    // The busy cursor ends before the box opens, as the user has to click in it. Callers therefore
    // must not restore it again.
    CKzShared::restore_cursor();
    KVZMessageBox::critical(parent, tr("Dateifehler"), text + errorTail);
}

// Returns 0 when the cloud file was replaced, 1 when the finished copy could not take its place
// and 2 when all tries at copying failed. silent suppresses the notice and the message, not the
// code.
int KVZCloudCopies::copyLocalFile2CloudFolder(const QString& localPath, const QString& cloudFilePath,
                                              bool silent)
{
    const QFileInfo local(localPath);
    const QString failure = tr("Kopieren des Dokuments %1 in den Cloud Ordner\n%2\nfehlgeschlagen.\n\n")
                                .arg(local.fileName(), native(cloudFilePath));
    CKzShared::set_busy_cursor();
    KVZFileOps::setLastError(QString());
    std::unique_ptr<KVZBusyNotice> notice;
    if (!silent && showsProgress(local.size()))
        notice = std::make_unique<KVZBusyNotice>(parent, tr("Cloud Synchronisation"),
                                                 tr("Das Dokument %1 wird in den Cloud Ordner\n%2\nkopiert.")
                                                     .arg(local.fileName(), native(cloudFilePath)));
    // The old copy stays until a complete new one replaces it.
    for (int attempt = 1; attempt <= UploadTries; ++attempt) {
        // The pause comes before the second and later tries only, so the last failure is reported
        // without delay. Failed copies are repeated, while ReplaceFailed ends the loop at once.
        if (attempt > 1)
            KVZSleep::sleep(RetryPauseMs);
        const KVZFileSafety::Result result = KVZFileSafety::replaceWithCopy(localPath, cloudFilePath);
        if (result == KVZFileSafety::Replaced) {
            // The times are read after the replacement, so they describe the two files as they now
            // stand.
            record(localPath, KVZSyncFileTime::of(localPath), KVZSyncFileTime::of(cloudFilePath));
            notice.reset();
            CKzShared::restore_cursor();
            return 0;
        }
        if (result == KVZFileSafety::ReplaceFailed) {
            // The notice goes first, so that it does not stand beside the message box.
            notice.reset();
            if (silent)
                CKzShared::restore_cursor();
            else
                fileError(failure,
                          tail(QFileDevice::RenameError, tr("Die Cloud-Datei kann nicht ersetzt werden.")));
            return 1;
        }
    }
    notice.reset();
    if (silent)
        CKzShared::restore_cursor();
    else
        fileError(failure, tail(QFileDevice::CopyError, tr("Die Datei kann nicht kopiert werden.")));
    return 2;
}

// Returns 0 when done, 1 when the working copy is in use, 2 when the oldest backup cannot be
// deleted, 3 when the new backup cannot be made and 4 when the cloud copy or the replacement
// fails.
int KVZCloudCopies::copyCloudFile2LocalFolder(const QString& cloudFilePath, const QString& localPath,
                                              bool silent)
{
    const QFileInfo cloud(cloudFilePath);
    const QString failure = tr("Kopieren des Dokuments %1 in den Ordner\n%2\nfehlgeschlagen.\n\n")
                                .arg(cloud.fileName(), native(localPath));
    CKzShared::set_busy_cursor();
    KVZFileOps::setLastError(QString());
    std::unique_ptr<KVZBusyNotice> notice;
    if (!silent && showsProgress(cloud.size()))
        notice = std::make_unique<KVZBusyNotice>(
            parent, tr("Cloud Synchronisation"),
            tr("Das Dokument %1 wird in den Ordner\n%2\nkopiert.").arg(cloud.fileName(), native(localPath)));
    // The one way out for errors. fileError restores the cursor itself, so either branch does it
    // exactly once.
    const auto fail = [&](int code, const QString& text, const QString& errorTail) {
        notice.reset();
        if (silent)
            CKzShared::restore_cursor();
        else
            fileError(text, errorTail);
        return code;
    };

    // A working copy left by a crash goes; one that another program holds stops the download.
    const QString workingCopy = KVZLockInfo::workingCopyFor(localPath);
    if (QFile::exists(workingCopy)) {
        // The test for another holder comes first, so that removal is tried only on a leftover. A
        // removal that fails counts as in use as well.
        if (KVZLeftoverWorkingCopy::heldByAnother(workingCopy) ||
            !KVZFileOps::instance()->remove(workingCopy))
            return fail(1, failure + tr("Die Zieldatei ist momentan zur Bearbeitung geöffnet."), QString());
    }

    // Only a complete, sound cloud copy replaces the diary (a client may still be writing it).
    // It is made first: the backups rotate only for a download that is about to replace the diary.
    QString part;
    const KVZFileSafety::Result copied =
        KVZFileSafety::copyBeside(cloudFilePath, localPath, &KVZFileSafety::quickCheck, part);
    if (copied != KVZFileSafety::Ready)
        return fail(4, failure, replaceFailureTail(copied));
    // For the exits between the finished copy and its placing. It runs before the message tail is
    // built, so KeepError has to preserve the error of the rotation.
    const auto dropPart = [&part] {
        const KVZFileOps::KeepError keep;
        KVZFileOps::instance()->remove(part);
    };

    const KVZBackupGenerations backups(localPath);
    // Without backup generations, or when no local document exists yet, there is nothing to rotate
    // and the download goes straight on.
    if (backups.count() >= 1 && QFile::exists(localPath)) {
        switch (backups.rotate()) {
        case KVZBackupGenerations::Rotation::OldestKept:
            dropPart();
            return fail(2,
                        tr("Löschen der Backup-Datei\n%1\n fehlgeschlagen.\n\n")
                            .arg(native(backups.name(backups.count() - 1))),
                        tail(QFileDevice::RemoveError, tr("Die Datei kann nicht gelöscht werden.")));
        case KVZBackupGenerations::Rotation::NotMade:
            dropPart();
            return fail(
                3, tr("Erstellen der Backup-Datei\n%1\n fehlgeschlagen.\n\n").arg(native(backups.name(0))),
                tail(QFileDevice::CopyError, tr("Die Datei kann nicht kopiert werden.")));
        case KVZBackupGenerations::Rotation::Done:
            break;
        }
    }
    // Reached only after the rotation succeeded or was not needed, so a document that is replaced
    // here has its backup if backups are kept.
    const KVZFileSafety::Result placed = KVZFileSafety::moveOver(part, localPath);
    if (placed != KVZFileSafety::Replaced)
        return fail(4, failure, replaceFailureTail(placed));
    // The local time comes first here too, as in the upload, although the copy went the other way.
    record(localPath, KVZSyncFileTime::of(localPath), KVZSyncFileTime::of(cloudFilePath));
    notice.reset();
    CKzShared::restore_cursor();
    return 0;
}

QString KVZCloudCopies::getCloudFileBackupPath(const QString& folder, const QString& fileName)
{
    return conflictCopyPath(folder, fileName, CloudCopyTag);
}

QString KVZCloudCopies::localCopyPath(const QString& localPath)
{
    const QFileInfo local(localPath);
    return conflictCopyPath(local.absolutePath(), local.fileName(), LocalCopyTag);
}

QString KVZCloudCopies::conflictCopyPath(const QString& folder, const QString& fileName, const char* tag)
{
    // Only finds a name and reserves nothing, so a copy made later may get a higher number.
    return conflictCopyName(folder, fileName, tag, firstFreeNumber(folder, fileName, tag));
}
