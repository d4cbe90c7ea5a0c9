#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

namespace KvzTest {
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
