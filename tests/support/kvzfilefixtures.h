#pragma once

#include "kvzmessagebox.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>

namespace KvzTest {
inline bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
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
