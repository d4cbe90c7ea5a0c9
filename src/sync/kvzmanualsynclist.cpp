#include "kvzmanualsynclist.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>

namespace {
QString absolute(const QString& path)
{
    return QFileInfo(path).absoluteFilePath();
}
} // namespace

void KVZManualSyncList::read()
{
    paths.clear();
    QSettings settings;
    settings.beginGroup(QLatin1String(Group));
    const int size = settings.beginReadArray(QLatin1String(Array));
    for (int i = 0; i < size; ++i) {
        settings.setArrayIndex(i);
        paths << settings.value(QLatin1String(PathKey)).toString();
    }
    settings.endArray();
    settings.endGroup();
}

void KVZManualSyncList::save() const
{
    QSettings settings;
    settings.beginGroup(QLatin1String(Group));
    settings.remove(QLatin1String(Array));
    settings.beginWriteArray(QLatin1String(Array));
    for (int i = 0; i < paths.size(); ++i) {
        settings.setArrayIndex(i);
        settings.setValue(QLatin1String(PathKey), paths.at(i));
    }
    settings.endArray();
    settings.endGroup();
}

bool KVZManualSyncList::purge()
{
    const int before = paths.size();
    paths.erase(
        std::remove_if(paths.begin(), paths.end(), [](const QString& path) { return !QFile::exists(path); }),
        paths.end());
    return paths.size() != before;
}

bool KVZManualSyncList::add(const QString& path)
{
    const QString absolutePath = absolute(path);
    if (paths.contains(absolutePath))
        return false;
    paths << absolutePath;
    return true;
}

void KVZManualSyncList::remove(const QString& path)
{
    paths.removeAll(absolute(path));
}

bool KVZManualSyncList::contains(const QString& path) const
{
    return paths.contains(absolute(path));
}

QString KVZManualSyncList::findContaining(const QString& name) const
{
    for (const QString& path : paths) {
        if (path.contains(name, Qt::CaseSensitive))
            return path;
    }
    return QString();
}
