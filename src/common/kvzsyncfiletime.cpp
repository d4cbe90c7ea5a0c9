#include "kvzsyncfiletime.h"

#include <QFileInfo>

QDateTime KVZSyncFileTime::of(const QFileInfo& info)
{
    // A copy read afresh: the caller's info may be older than the last copy or save.
    QFileInfo fresh(info);
    fresh.refresh();
    if (!fresh.exists())
        return QDateTime();
    return toWholeSecond(fresh.lastModified());
}

QDateTime KVZSyncFileTime::of(const QString& path)
{
    return of(QFileInfo(path));
}

QDateTime KVZSyncFileTime::toWholeSecond(const QDateTime& time)
{
    if (!time.isValid())
        return QDateTime();
    QDateTime whole = time.toLocalTime();
    const QTime t = whole.time();
    whole.setTime(QTime(t.hour(), t.minute(), t.second()));
    return whole;
}
