#include "kvzfileops.h"

#include <QFile>
#include <QStorageInfo>

#include <cstdio>
#include <unistd.h>

namespace {
KVZFileOps* installed = nullptr;
}

bool KVZFileOps::copy(const QString& from, const QString& to)
{
    return QFile::copy(from, to);
}

bool KVZFileOps::rename(const QString& from, const QString& to)
{
    return QFile::rename(from, to);
}

bool KVZFileOps::replace(const QString& from, const QString& to)
{
    return ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

bool KVZFileOps::link(const QString& existing, const QString& newName)
{
    if (::link(QFile::encodeName(existing).constData(), QFile::encodeName(newName).constData()) == 0)
        return true;
    return QFile::exists(existing) && !QFile::exists(newName) && QFile::copy(existing, newName);
}

bool KVZFileOps::remove(const QString& path)
{
    return QFile::remove(path);
}

KVZFileOps::Volume KVZFileOps::volumeOf(const QString& folder)
{
    const QStorageInfo info(folder);
    Volume volume;
    volume.validAndReady = info.isValid() && info.isReady();
    volume.name = info.displayName();
    volume.bytesAvailable = info.bytesAvailable();
    return volume;
}

KVZFileOps* KVZFileOps::instance()
{
    static KVZFileOps real;
    return installed ? installed : &real;
}

void KVZFileOps::setInstance(KVZFileOps* ops)
{
    installed = ops;
}
