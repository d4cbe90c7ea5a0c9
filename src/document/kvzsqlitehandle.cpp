/*
 * Takes the raw sqlite3 pointer out of an open Qt connection and asks the SQLite library for its
 * error number or change count, answering 0 without a handle.
 */
#include "kvzsqlitehandle.h"

#include <QSqlDriver>
#include <QVariant>

#include <sqlite3.h>

#include <cerrno>

sqlite3* KVZSqliteHandle::of(QSqlDriver* driver)
{
    if (!driver || !driver->isOpen())
        return nullptr;
    const QVariant handle = driver->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    // data() points at the stored pointer, not at the database object, hence the dereference.
    return *static_cast<sqlite3* const*>(handle.data());
}

int KVZSqliteHandle::systemError(QSqlDriver* driver)
{
    sqlite3* handle = of(driver);
    if (!handle)
        return 0;
    // A write refused for want of space keeps no error number: SQLite answers SQLITE_FULL for it.
    if (sqlite3_errcode(handle) == SQLITE_FULL)
        return ENOSPC;
    return sqlite3_system_errno(handle);
}

qint64 KVZSqliteHandle::totalChanges(QSqlDriver* driver)
{
    sqlite3* handle = of(driver);
    return handle ? sqlite3_total_changes64(handle) : 0;
}
