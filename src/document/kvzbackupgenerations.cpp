/*
 * Keeps numbered backups by renaming the old ones upward and putting a second name of the present
 * file in place as generation 0. The part name is made first and then replaces the newest backup.
 */
#include "kvzbackupgenerations.h"

#include "ckzsettings.h"
#include "kvzfileops.h"
#include "kvzfilesafety.h"
#include "kvzintegritycheck.h"

#include <QFile>

KVZBackupGenerations::KVZBackupGenerations(const QString& diaryPath)
    : path(diaryPath), n(configured(DefaultCount))
{
}

int KVZBackupGenerations::configured(int absent)
{
    const int stored =
        CKzSettings().value(QLatin1String(KVZIntegrityCheck::NumberOfBackupsKey), absent).toInt();
    // A stored 1000 becomes 25 and a stored -3 becomes 0.
    return qBound(MinimumCount, stored, MaximumCount);
}

QString KVZBackupGenerations::name(int generation) const
{
    return KVZIntegrityCheck::backupName(path, generation);
}

bool KVZBackupGenerations::dropOldest() const
{
    if (n < 1)
        return true;
    const QString oldest = name(n - 1);
    // The last test counts a failed removal as success when the file is gone all the same.
    return !QFile::exists(oldest) || KVZFileOps::instance()->remove(oldest) || !QFile::exists(oldest);
}

bool KVZBackupGenerations::shift(int generation) const
{
    const QString older = name(generation - 1);
    return !QFile::exists(older) || KVZFileOps::instance()->rename(older, name(generation));
}

// With n = 5, generation 4 is removed, 3 to 0 move up to 4 to 1, and the linked name becomes 0.
KVZBackupGenerations::Rotation KVZBackupGenerations::rotate() const
{
    if (n < 1)
        return Rotation::Done;
    KVZFileOps* ops = KVZFileOps::instance();
    const QString newest = name(0);
    const QString linked = KVZFileSafety::partNameFor(newest);
    const auto dropLinked = [&](Rotation failure) {
        // Keeps the error of the failed step, which the removal could otherwise overwrite.
        const KVZFileOps::KeepError keep;
        ops->remove(linked);
        return failure;
    };
    if (!ops->link(path, linked))
        return dropLinked(Rotation::NotMade);
    if (!dropOldest())
        return dropLinked(Rotation::OldestKept);
    shiftUp([](const QString&) {});
    if (!ops->replace(linked, newest))
        return dropLinked(Rotation::NotMade);
    return Rotation::Done;
}

bool KVZBackupGenerations::makeNewest() const
{
    KVZFileOps* ops = KVZFileOps::instance();
    const QString newest = name(0);
    const QString linked = KVZFileSafety::partNameFor(newest);
    if (!ops->link(path, linked) || !ops->replace(linked, newest)) {
        ops->remove(linked);
        return false;
    }
    return true;
}
