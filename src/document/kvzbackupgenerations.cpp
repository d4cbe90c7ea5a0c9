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
    return !QFile::exists(oldest) || KVZFileOps::instance()->remove(oldest) || !QFile::exists(oldest);
}

bool KVZBackupGenerations::shift(int generation) const
{
    const QString older = name(generation - 1);
    return !QFile::exists(older) || KVZFileOps::instance()->rename(older, name(generation));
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
