#pragma once

#include <QString>
#include <QtGlobal>

class QSqlDatabase;

// The change marks of the open diary. The diary is marked when a transaction of its working
// copy's connection commits a row change of its own tables: whatever made the change, a key,
// a click, a drag or a dialog, a save would store it. The marks are lent to the windows below
// the document (KVZChangeMarks): the changed flag, then the marks of the master data, the
// company list, the company order, the companies' snapshot and the documents file.
class KVZDocumentMarks
{
public:
    KVZDocumentMarks() = delete;

    // Lets the connection's commits mark the diary.
    static void watch(QSqlDatabase& connection);

    // The program's own writes that are not the user's (the repairs of an opening, the
    // bookkeeping of a form) leave the diary as marked as it was.
    class Unmarked
    {
    public:
        Unmarked();
        ~Unmarked();
        Unmarked(const Unmarked&) = delete;
        Unmarked& operator=(const Unmarked&) = delete;
    };

    // A savepoint of the diary's connection inside its transaction: rolled back, it takes the
    // changes it pended back with it, so that the commit after marks only what stayed.
    class Savepoint
    {
    public:
        explicit Savepoint(const QString& name);
        Savepoint(const Savepoint&) = delete;
        Savepoint& operator=(const Savepoint&) = delete;
        void release();
        void rollBack();

    private:
        QString name;
        bool pendingBefore;
    };

    static void lend();
    // The rows the diary's connection wrote, but for the id counters: taking an id for a row
    // that is dropped again changes nothing the user wrote.
    static qint64 writes();
};
