/*
 * Stores a list of file paths as a QSettings array. Every public operation goes through read(),
 * and the changing ones hand the edited list to write(), so no call depends on an earlier one.
 * add(), remove() and contains() make their argument absolute first, while findContaining()
 * searches the stored text as it is.
 */
#include "kvzmanualsynclist.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>

namespace {
// A relative path is resolved against the current directory; symbolic links are not followed, so
// two routes to one file count as two entries.
QString absolute(const QString& path)
{
    return QFileInfo(path).absoluteFilePath();
}
} // namespace

QStringList KVZManualSyncList::read(QSettings& settings)
{
    QStringList paths;
    settings.beginGroup(QLatin1String(Group));
    const int size = settings.beginReadArray(QLatin1String(Array));
    for (int i = 0; i < size; ++i) {
        settings.setArrayIndex(i);
        paths << settings.value(QLatin1String(PathKey)).toString();
    }
    settings.endArray();
    settings.endGroup();
    return paths;
}

void KVZManualSyncList::write(QSettings& settings, const QStringList& paths)
{
    settings.beginGroup(QLatin1String(Group));
    // Clears the old array first. Shrinking from three entries to two would otherwise leave the
    // third one's key behind in the settings.
    settings.remove(QLatin1String(Array));
    settings.beginWriteArray(QLatin1String(Array));
    for (int i = 0; i < paths.size(); ++i) {
        settings.setArrayIndex(i);
        settings.setValue(QLatin1String(PathKey), paths.at(i));
    }
    settings.endArray();
    settings.endGroup();
}

QStringList KVZManualSyncList::all() const
{
    QSettings settings;
    return read(settings);
}

bool KVZManualSyncList::purge()
{
    QSettings settings;
    QStringList paths = read(settings);
    const int before = paths.size();
    paths.erase(
        std::remove_if(paths.begin(), paths.end(), [](const QString& path) { return !QFile::exists(path); }),
        paths.end());
    // remove_if keeps the order, so an equal size means nothing was dropped and no write is
    // needed.
    if (paths.size() == before)
        return false;
    write(settings, paths);
    return true;
}

bool KVZManualSyncList::add(const QString& path)
{
    const QString absolutePath = absolute(path);
    QSettings settings;
    QStringList paths = read(settings);
    if (paths.contains(absolutePath))
        return false;
    paths << absolutePath;
    write(settings, paths);
    return true;
}

void KVZManualSyncList::remove(const QString& path)
{
    QSettings settings;
    QStringList paths = read(settings);
    // Removes every equal entry; an unknown path leaves the list as it was.
    paths.removeAll(absolute(path));
    write(settings, paths);
}

bool KVZManualSyncList::contains(const QString& path) const
{
    return all().contains(absolute(path));
}

QString KVZManualSyncList::findContaining(const QString& name) const
{
    for (const QString& path : all()) {
        if (path.contains(name, Qt::CaseSensitive))
            return path;
    }
    return QString();
}
