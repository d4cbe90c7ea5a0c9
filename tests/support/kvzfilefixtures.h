#pragma once

#include "kvzfileops.h"
#include "kvzmessagebox.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtGlobal>

#include <dlfcn.h>

namespace KvzTest {
// Whether the disk shim (kvzdiskshim_preload.cpp, kvz_preload_disk_shim in CMake) is loaded.
inline bool diskShimLoaded()
{
    return dlsym(RTLD_DEFAULT, "kvz_disk_shim_loaded") != nullptr;
}

// While one lives, the shim fails every path beginning with the path given: writes as on a
// full disk (Full) or every change as in a folder without write permission (ReadOnly); or it
// write-protects the file of exactly that path, also for root (WriteProtected).
class ShimmedPath
{
public:
    enum Kind
    {
        Full,
        ReadOnly,
        WriteProtected
    };
    ShimmedPath(Kind kind, const QString& path) : variable(variableOf(kind))
    {
        qputenv(variable, QFile::encodeName(path));
    }
    ~ShimmedPath() { qunsetenv(variable); }
    ShimmedPath(const ShimmedPath&) = delete;
    ShimmedPath& operator=(const ShimmedPath&) = delete;

private:
    static const char* variableOf(Kind kind)
    {
        if (kind == Full)
            return "KVZ_SHIM_FULL";
        return kind == ReadOnly ? "KVZ_SHIM_READONLY" : "KVZ_SHIM_PROTECTED";
    }

    const char* variable;
};

// File steps that fail for the paths told: copies to targets ending in failCopiesTo (all
// copies are counted), removals of paths ending in failRemovalsOf, every replace when asked
// or those onto targets ending in failReplacesOf.
class FailingFileOps : public KVZFileOps
{
public:
    QString failCopiesTo;
    QString failRemovalsOf;
    QString failReplacesOf;
    bool failReplace = false;
    int copies = 0;
    bool copy(const QString& from, const QString& to) override
    {
        ++copies;
        return (failCopiesTo.isEmpty() || !to.endsWith(failCopiesTo)) && KVZFileOps::copy(from, to);
    }
    bool replace(const QString& from, const QString& to) override
    {
        return !failReplace && (failReplacesOf.isEmpty() || !to.endsWith(failReplacesOf)) &&
               KVZFileOps::replace(from, to);
    }
    bool remove(const QString& path) override
    {
        return (failRemovalsOf.isEmpty() || !path.endsWith(failRemovalsOf)) && KVZFileOps::remove(path);
    }
};

inline bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The Dropbox client's host file under the (temporary) home folder, naming root.
inline bool writeDropboxHostFile(const QString& root)
{
    QDir().mkpath(QDir::homePath() + QStringLiteral("/.dropbox"));
    return writeBytes(QDir::homePath() + QStringLiteral("/.dropbox/host.db"),
                      "x\n" + QFile::encodeName(root).toBase64() + "\n");
}

// A value read from an SQLite file on a connection of its own; invalid when it cannot be read.
inline QVariant scalarInFile(const QString& file, const QString& sql)
{
    QVariant value;
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("scalar in file"));
        db.setDatabaseName(file);
        QSqlQuery query(db);
        if (db.open() && query.exec(sql) && query.next())
            value = query.value(0);
    }
    QSqlDatabase::removeDatabase(QStringLiteral("scalar in file"));
    return value;
}

// The whole file; a marker text when it cannot be read.
inline QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// The titles of the boxes shown so far, in order.
inline QStringList shownTitles()
{
    QStringList result;
    for (const KVZMessageBox::Shown& shown : KVZMessageBox::shown())
        result << shown.title;
    return result;
}

// Another program that has a diary file open: exclusive locking and a write, held
// until it goes.
class LockHolder
{
public:
    explicit LockHolder(const QString& path)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "HOLDER");
        db.setDatabaseName(path);
        db.open();
        QSqlQuery query(db);
        query.exec("PRAGMA locking_mode = EXCLUSIVE");
        held = query.exec("INSERT INTO meta (key, value) VALUES ('holder', '1')");
    }
    ~LockHolder()
    {
        QSqlDatabase::database("HOLDER", false).close();
        QSqlDatabase::removeDatabase("HOLDER");
    }
    LockHolder(const LockHolder&) = delete;
    LockHolder& operator=(const LockHolder&) = delete;
    bool held = false;
};
} // namespace KvzTest
