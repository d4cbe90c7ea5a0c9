#pragma once

#include "kvzsynctimes.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

class QSettings;

// The diaries synchronised automatically, newest first, each with its times of the last
// copy; stored in the settings group "syncFileList" (array "syncFiles"). It keeps no copy:
// every question reads the stored list, and every change reads it, makes its one change and
// writes it back whole at once, so a second copy of the program on the same settings keeps
// what this one wrote and the other way round. Paths are compared exactly, as absolute paths.
class KVZSyncFileList
{
public:
    using Entry = QPair<QString, QVariant>; // path, syncTimes

    static constexpr const char* Group = "syncFileList";
    static constexpr const char* Array = "syncFiles";
    static constexpr const char* PathKey = "filePath";
    static constexpr const char* LocalTimeKey = "localSyncTime";
    static constexpr const char* CloudTimeKey = "cloudSyncTime";

    // Puts the absolute path first; an entry with the same path and times goes. Answers the
    // absolute path.
    QString add(const QString& path, const syncTimes& times);
    // New times for every entry of exactly this path; false (nothing written) when none matched.
    bool setTimes(const QString& path, const QDateTime& localTime, const QDateTime& cloudTime);
    // Takes out every entry of these paths, compared as given; answers how many entries are left.
    int remove(const QStringList& paths);

    QList<Entry> all() const;
    int count() const { return all().size(); }
    bool isEmpty() const { return all().isEmpty(); }
    bool contains(const QString& path) const;
    QStringList paths() const;
    QStringList fileNames() const;
    // The first listed path that contains fileName (case-sensitive); null when none does.
    QString findContaining(const QString& fileName) const;
    // The recorded local (which 1) or cloud (2) time of the absolute path; the last matching
    // entry counts; invalid when none matches.
    QDateTime syncTime(const QString& path, int which) const;

    static syncTimes timesOf(const Entry& entry) { return entry.second.value<syncTimes>(); }

private:
    static QList<Entry> read(QSettings& settings);
    // Removes every key of the group first, so no element of a longer list survives.
    static void write(QSettings& settings, const QList<Entry>& entries);
};
