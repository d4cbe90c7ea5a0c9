#pragma once

#include <QtGlobal>

class QSqlDriver;
struct sqlite3;

// The SQLite handle behind a connection of the QSQLITE driver, for what the driver does
// not offer itself.
class KVZSqliteHandle
{
public:
    KVZSqliteHandle() = delete;

    // Null when the connection is not open or not SQLite.
    static sqlite3* of(QSqlDriver* driver);
    // The error number of the system call that made the connection's last statement fail;
    // 0 when there was none or the connection is not open.
    static int systemError(QSqlDriver* driver);
    // The rows the connection's statements inserted, changed or deleted since it opened; 0
    // when it is not open.
    static qint64 totalChanges(QSqlDriver* driver);
};
