/*
 * Transfers diary files between two cloud folders in passes. The first pass sorts the old folder's
 * files: the completer file is copied on the spot, diary files are only noted, so their total size
 * is known before a notice is decided on. The second pass copies each noted file over its target,
 * then deletes the source or passes its times on, depending on the way. The last pass deletes
 * sources whose target is at least as new.
 */
#include "kvzcloudfilemove.h"

#include "ckzshared.h"
#include "kvzbusynotice.h"
#include "kvzcloudsync.h"
#include "kvzfileops.h"
#include "kvzfilesafety.h"
#include "kvzsyncfiletime.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>

#include <fcntl.h>
#include <memory>
#include <sys/stat.h>

namespace {
// A target older than its source (times without milliseconds), or none.
bool sourceIsNewer(const QString& source, const QString& target)
{
    const QFileInfo targetInfo(target);
    // Equal times count as not newer, so a file copied earlier with its source's time is skipped
    // on a second run.
    return !targetInfo.exists() || KVZSyncFileTime::of(targetInfo) < KVZSyncFileTime::of(QFileInfo(source));
}

// Sets access and modification time to the source's; a source that cannot be queried leaves the
// target's times untouched.
void keepModificationTime(const QString& source, const QString& target)
{
    struct stat sourceStatus
    {
    };
    if (::stat(QFile::encodeName(source).constData(), &sourceStatus) != 0)
        return;
    const timespec times[2] = {sourceStatus.st_atim, sourceStatus.st_mtim};
    ::utimensat(AT_FDCWD, QFile::encodeName(target).constData(), times, 0);
}
} // namespace

KVZCloudFileMove::KVZCloudFileMove(QWidget* noticeParent, QStringList baseNames)
    : parent(noticeParent), bases(std::move(baseNames))
{
}

QStringList KVZCloudFileMove::baseNamesOf(const QStringList& fileNames)
{
    QStringList bases;
    // Cuts four characters unchecked, so each name has to end in something as long as ".kz2".
    for (const QString& name : fileNames)
        bases << name.left(name.size() - 4);
    return bases;
}

bool KVZCloudFileMove::belongsTo(const QString& fileName, const QStringList& baseNames)
{
    const QString suffix = fileName.section(QLatin1Char('.'), -1);
    if (!fileName.contains(QLatin1Char('.')) || fileName.size() <= 4)
        return false;
    QString base = fileName.left(fileName.size() - 4);
    // "Anna.0815.kze" loses ".kze" above and ".0815" here, leaving "Anna"; "Anna.kze" has no
    // second dot and belongs to no diary.
    if (suffix == QLatin1String("kze")) {
        const int dot = base.lastIndexOf(QLatin1Char('.'));
        if (dot < 0)
            return false;
        base.truncate(dot);
    } else if (suffix != QLatin1String("kz2") && suffix != QLatin1String("mdd")) {
        return false;
    }
    return baseNames.contains(base);
}

qint64 KVZCloudFileMove::wholeMegabytes(const QList<qint64>& sizes)
{
    // The remainder is dropped per file, not from the total: two files of 1,900,000 bytes count as
    // 2, not 3.
    qint64 sum = 0;
    for (qint64 size : sizes)
        sum += size / 1000000;
    return sum;
}

int KVZCloudFileMove::carry(const QString& oldFolderGiven, const QString& newFolderGiven, Way way)
{
    const QString oldFolder = QDir::fromNativeSeparators(oldFolderGiven);
    const QString newFolder = QDir::fromNativeSeparators(newFolderGiven);
    // Answers before the busy cursor is set, so the single restore at the end stays balanced.
    if (KVZFileSafety::sameFile(oldFolder, newFolder))
        return 0;
    CKzShared::set_busy_cursor();
    KVZFileOps* ops = KVZFileOps::instance();
    const QStringList names = QDir(oldFolder).entryList(QDir::Files, QDir::Unsorted);
    QStringList toMove, toDelete;
    QList<qint64> sizes;
    for (const QString& name : names) {
        const QString source = oldFolder + QLatin1Char('/') + name;
        const QString target = newFolder + QLatin1Char('/') + name;
        // A file that is its own target (a link between the folders) stays.
        if (KVZFileSafety::sameFile(source, target))
            continue;
        // Its source stays even for Move, and a failed copy does not enter the result.
        if (name == QLatin1String(CompleterFile)) {
            if (sourceIsNewer(source, target))
                KVZFileSafety::replaceWithCopy(source, target);
        } else if (belongsTo(name, bases)) {
            if (sourceIsNewer(source, target)) {
                toMove << name;
                sizes << QFileInfo(source).size();
            } else if (way == Move) {
                // The target already holds the same or a newer state, so a move just drops the
                // source, without copying.
                toDelete << name;
            }
        }
    }

    std::unique_ptr<KVZBusyNotice> notice;
    if (showsNotice(sizes)) {
        notice = way == Move
                     ? std::make_unique<KVZBusyNotice>(
                           parent, tr("Dateien verschieben"),
                           tr("Die Dateien werden verschoben.\n\nUnterbrechen Sie diesen Vorgang nicht und "
                              "schalten Sie den Computer nicht aus.\n"))
                     : std::make_unique<KVZBusyNotice>(
                           parent, tr("Dateien kopieren"),
                           tr("Die Dateien werden kopiert.\n\nUnterbrechen Sie diesen Vorgang nicht und "
                              "schalten Sie den Computer nicht aus.\n"));
        notice->setWindowIcon(QIcon(QLatin1String(KVZCloudSync::AutoSyncIcon)));
    }
    int failures = 0;
    for (const QString& name : qAsConst(toMove)) {
        const QString source = oldFolder + QLatin1Char('/') + name;
        const QString target = newFolder + QLatin1Char('/') + name;
        if (KVZFileSafety::replaceWithCopy(source, target) != KVZFileSafety::Replaced)
            ++failures;
        else if (way == Move)
            ops->remove(source);
        else
            keepModificationTime(source, target);
    }
    for (const QString& name : qAsConst(toDelete))
        ops->remove(oldFolder + QLatin1Char('/') + name);
    // Closed by hand, as it would otherwise outlive the restored cursor until the method returns.
    notice.reset();
    CKzShared::restore_cursor();
    return failures;
}
