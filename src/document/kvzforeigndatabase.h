#pragma once

#include <QSqlDatabase>
#include <QSqlError>

// A diary, a side database, an exchange or master-data file may come from
// anyone: it runs no code of its own here. Every SQLite file that the program
// writes into without having just created it goes through `disarm` right after
// its connection opened and before the first write: the diary's working copy
// (also a leftover one), the attached-documents side database, and the exchange
// and master-data files opened for writing.
class KVZForeignDatabase
{
public:
    KVZForeignDatabase() = delete;

    // Drops every trigger stored in the file's main schema in one transaction;
    // the connection's own temporary triggers, the tables, views and indexes
    // stay. The log names each dropped trigger. Answers the database's error
    // when the triggers could not be read or dropped: the file must then not be
    // written.
    static QSqlError disarm(QSqlDatabase db);
};
