#pragma once

#include "kvzsynctimes.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

// The diaries synchronised automatically, newest first, each with its times of the last
// copy; stored in the settings group "syncFileList" (array "syncFiles") and written whole
// after every change. Paths are compared exactly, as absolute paths.
class KVZSyncFileList
{
public:
    using Entry = QPair<QString, QVariant>; // path, syncTimes

    static constexpr const char* Group = "syncFileList";
    static constexpr const char* Array = "syncFiles";
    static constexpr const char* PathKey = "filePath";
    static constexpr const char* LocalTimeKey = "localSyncTime";
    static constexpr const char* CloudTimeKey = "cloudSyncTime";

    void read();
    void save() const;

    // Puts the absolute path first; an entry with the same path and times goes. Answers the
    // absolute path.
    QString add(const QString& path, const syncTimes& times);
    // New times for every entry of exactly this path; false when none matched.
    bool setTimes(const QString& path, const QDateTime& localTime, const QDateTime& cloudTime);
    // Takes out every entry of the absolute path; answers how many went.
    int remove(const QString& path);
    void clear() { entries.clear(); }

    int count() const { return entries.size(); }
    bool isEmpty() const { return entries.isEmpty(); }
    bool contains(const QString& path) const;
    QStringList paths() const;
    QStringList fileNames() const;
    // The first listed path that contains fileName (case-sensitive); null when none does.
    QString findContaining(const QString& fileName) const;
    // The recorded local (which 1) or cloud (2) time of the absolute path; the last matching
    // entry counts; invalid when none matches.
    QDateTime syncTime(const QString& path, int which) const;
    const QList<Entry>& all() const { return entries; }

    static syncTimes timesOf(const Entry& entry) { return entry.second.value<syncTimes>(); }

private:
    QList<Entry> entries;
};
