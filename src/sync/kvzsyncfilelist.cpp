/*
 * Keeps the list of synchronised files, each with its local and cloud time, in the application's
 * settings. Nothing is cached: every operation reads the whole list, and the changing ones write
 * it back whole, so separate objects see the same state. New entries go to the front, which makes
 * the order newest first. Paths are stored in absolute form by add; setTimes and remove compare
 * the path exactly as given, so they should be handed the one add returned.
 */
#include "kvzsyncfilelist.h"

#include "kvzlog.h"

#include <QFileInfo>
#include <QSettings>

#include <algorithm>

namespace {
// A relative path is resolved against the current working directory, so the result depends on
// where the program runs.
QString absolute(const QString& path)
{
    return QFileInfo(path).absoluteFilePath();
}
} // namespace

QList<KVZSyncFileList::Entry> KVZSyncFileList::read(QSettings& settings)
{
    QList<Entry> entries;
    settings.beginGroup(QLatin1String(Group));
    // A missing array gives size 0 and thus an empty list. The array has to be closed before the
    // group, in reverse order of opening.
    const int size = settings.beginReadArray(QLatin1String(Array));
    for (int i = 0; i < size; ++i) {
        settings.setArrayIndex(i);
        const syncTimes times{settings.value(QLatin1String(LocalTimeKey)).toDateTime(),
                              settings.value(QLatin1String(CloudTimeKey)).toDateTime()};
        entries.append({settings.value(QLatin1String(PathKey)).toString(), QVariant::fromValue(times)});
    }
    settings.endArray();
    settings.endGroup();
    return entries;
}

void KVZSyncFileList::write(QSettings& settings, const QList<Entry>& entries)
{
    settings.beginGroup(QLatin1String(Group));
    // Empties the group first. Otherwise, going from three entries to two would leave the third
    // one's keys in the settings.
    settings.remove(QString());
    settings.beginWriteArray(QLatin1String(Array));
    for (int i = 0; i < entries.size(); ++i) {
        settings.setArrayIndex(i);
        const syncTimes times = timesOf(entries.at(i));
        settings.setValue(QLatin1String(PathKey), entries.at(i).first);
        settings.setValue(QLatin1String(LocalTimeKey), times.localSyncTime);
        settings.setValue(QLatin1String(CloudTimeKey), times.cloudSyncTime);
    }
    settings.endArray();
    settings.endGroup();
}

QList<KVZSyncFileList::Entry> KVZSyncFileList::all() const
{
    QSettings settings;
    return read(settings);
}

// Drops only entries equal in both path and times, so a path can be listed more than once. From [A
// t1, B t2], adding A t1 leaves the list as it is, while adding A t3 gives [A t3, A t1, B t2].
QString KVZSyncFileList::add(const QString& path, const syncTimes& times)
{
    qCDebug(kvzLog) << "AddFile Datei: " << path;
    qCDebug(kvzLog) << "AddFile Datum lokal: " << times.localSyncTime;
    qCDebug(kvzLog) << "AddFile Datum Cloud: " << times.cloudSyncTime;
    const QString absolutePath = absolute(path);
    QSettings settings;
    QList<Entry> entries = read(settings);
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [&](const Entry& entry) {
                                     return entry.first == absolutePath && timesOf(entry) == times;
                                 }),
                  entries.end());
    entries.prepend({absolutePath, QVariant::fromValue(times)});
    write(settings, entries);
    return absolutePath;
}

// Changes every entry with this path, so several entries for it end up with equal times. An
// unknown path returns false and leaves the settings unwritten.
bool KVZSyncFileList::setTimes(const QString& path, const QDateTime& localTime, const QDateTime& cloudTime)
{
    qCDebug(kvzLog) << "SetDate lokal: " << localTime;
    qCDebug(kvzLog) << "SetDate Cloud: " << cloudTime;
    QSettings settings;
    QList<Entry> entries = read(settings);
    bool matched = false;
    for (Entry& entry : entries) {
        if (entry.first == path) {
            entry.second = QVariant::fromValue(syncTimes{localTime, cloudTime});
            matched = true;
        }
    }
    if (matched)
        write(settings, entries);
    return matched;
}

// Returns how many entries are left, not how many were removed: taking 2 out of 5 gives 3. Paths
// not in the list are ignored.
int KVZSyncFileList::remove(const QStringList& paths)
{
    QSettings settings;
    QList<Entry> entries = read(settings);
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [&](const Entry& entry) { return paths.contains(entry.first); }),
                  entries.end());
    write(settings, entries);
    return entries.size();
}

bool KVZSyncFileList::contains(const QString& path) const
{
    const QString absolutePath = absolute(path);
    // Held in a variable because begin and end must come from the same list; two calls of all()
    // would yield two different ones.
    const QList<Entry> entries = all();
    return std::any_of(entries.begin(), entries.end(),
                       [&](const Entry& entry) { return entry.first == absolutePath; });
}

QStringList KVZSyncFileList::paths() const
{
    QStringList out;
    for (const Entry& entry : all())
        out << entry.first;
    return out;
}

// Same order and length as paths(), duplicates included, so an index into one fits the other as
// long as the list is unchanged.
QStringList KVZSyncFileList::fileNames() const
{
    QStringList out;
    for (const Entry& entry : all())
        out << QFileInfo(entry.first).fileName();
    return out;
}

// Matches a part of the whole path, folders included, so "a.db" also finds /x/data.db. The first
// hit wins, which is the entry added last; an empty name matches the first entry, and no hit gives
// a null string.
QString KVZSyncFileList::findContaining(const QString& fileName) const
{
    for (const Entry& entry : all()) {
        if (entry.first.contains(fileName, Qt::CaseSensitive))
            return entry.first;
    }
    return QString();
}

// The selector is 1 for the local time and 2 for the cloud time; any other value, like an unknown
// path, gives an invalid QDateTime. The loop does not stop at a match, so with several entries for
// one path the last in the list decides.
QDateTime KVZSyncFileList::syncTime(const QString& path, int which) const
{
    const QString absolutePath = absolute(path);
    QDateTime time;
    for (const Entry& entry : all()) {
        if (entry.first != absolutePath)
            continue;
        const syncTimes times = timesOf(entry);
        qCDebug(kvzLog) << "GetDate Datei: " << entry.first;
        qCDebug(kvzLog) << "GetDate Datum lokal: " << times.localSyncTime;
        qCDebug(kvzLog) << "GetDate Datum Cloud: " << times.cloudSyncTime;
        time = which == 1 ? times.localSyncTime : which == 2 ? times.cloudSyncTime : QDateTime();
    }
    return time;
}
