#include "kvzsqlitehandle.h"

#include <QSqlDriver>
#include <QVariant>

sqlite3* KVZSqliteHandle::of(QSqlDriver* driver)
{
    if (!driver || !driver->isOpen())
        return nullptr;
    const QVariant handle = driver->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(handle.data());
}
