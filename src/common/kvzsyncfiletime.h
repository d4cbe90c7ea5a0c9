#pragma once

#include <QDateTime>

class QFileInfo;
class QString;

// The time by which the cloud synchronisation compares a file with its copy: the last
// modification in local time, to the whole second (the milliseconds set to zero), so
// that file systems with and without sub-second times compare alike. Invalid for a
// file that does not exist.
class KVZSyncFileTime
{
public:
    KVZSyncFileTime() = delete;

    static QDateTime of(const QFileInfo& info);
    static QDateTime of(const QString& path);
    // A time cut to the whole second.
    static QDateTime toWholeSecond(const QDateTime& time);
};
