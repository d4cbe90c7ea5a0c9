/*
 * Marks the diary as modified when SQLite commits a changed row, so writers need not do it
 * themselves. The update hook sets pending, the commit hook turns it into the modified mark, and a
 * rollback drops it. Unmarked and Savepoint adjust this shared state for their own scope.
 */
#include "kvzdocumentmarks.h"

#include "kvzchangemarks.h"
#include "kvzdocument.h"
#include "kvzidgenerator.h"
#include "kvzsqlitehandle.h"

#include <QSqlDatabase>
#include <QSqlQuery>

#include <cstring>
#include <sqlite3.h>

namespace {
// read() and write() both walk this order after doc_modified at index 0, so the marks here are
// entries 1 to 5.
bool KVZDocument::*const DiaryMarks[] = {
    &KVZDocument::masterDataModified, &KVZDocument::companiesModified, &KVZDocument::companyOrderModified,
    &KVZDocument::companySnapshotModified, &KVZDocument::documentsDbModified};

QVector<bool> read()
{
    QVector<bool> marks{doc_modified};
    for (bool KVZDocument::*mark : DiaryMarks)
        marks << (KVZDocument::theDocument && KVZDocument::theDocument->*mark);
    return marks;
}

void write(const QVector<bool>& marks)
{
    KVZDocument::setModified(marks.value(0));
    KVZDocument* document = KVZDocument::theDocument;
    if (!document)
        return;
    int i = 1;
    for (bool KVZDocument::*mark : DiaryMarks)
        document->*mark = marks.value(i++);
}
// A counter rather than a flag, so nested Unmarked objects work.
int unmarkedDepth = 0;
// A row of the diary changed in the transaction not yet committed.
bool pending = false;

void rowChanged(void*, int, const char* schema, const char* table, sqlite3_int64)
{
    // The id counters and the side databases attached for a copy store nothing of the diary's.
    if (unmarkedDepth > 0 || std::strcmp(schema, "main") != 0 || std::strcmp(table, "id_generator") == 0)
        return;
    pending = true;
}

int committed(void*)
{
    if (pending)
        KVZDocument::setModified(true);
    pending = false;
    // Zero lets the commit proceed; any other value would make SQLite roll back.
    return 0;
}

void rolledBack(void*)
{
    pending = false;
}
} // namespace

void KVZDocumentMarks::watch(QSqlDatabase& connection)
{
    sqlite3* handle = KVZSqliteHandle::of(connection.driver());
    if (!handle)
        return;
    // A change noted on an earlier connection must not mark this one.
    pending = false;
    sqlite3_update_hook(handle, rowChanged, nullptr);
    sqlite3_commit_hook(handle, committed, nullptr);
    sqlite3_rollback_hook(handle, rolledBack, nullptr);
}

KVZDocumentMarks::Unmarked::Unmarked()
{
    ++unmarkedDepth;
}

KVZDocumentMarks::Unmarked::~Unmarked()
{
    --unmarkedDepth;
}

KVZDocumentMarks::Savepoint::Savepoint(const QString& name) : name(name), pendingBefore(pending)
{
    QSqlQuery(*KVZDocument::database()).exec(QStringLiteral("SAVEPOINT ") + name);
}

void KVZDocumentMarks::Savepoint::release()
{
    QSqlQuery(*KVZDocument::database()).exec(QStringLiteral("RELEASE ") + name);
}

void KVZDocumentMarks::Savepoint::rollBack()
{
    QSqlQuery(*KVZDocument::database()).exec(QStringLiteral("ROLLBACK TO ") + name);
    // SQLite does not call the rollback hook for ROLLBACK TO, so pending is restored by hand. It
    // must precede the release, which commits when this savepoint is the outermost transaction.
    pending = pendingBefore;
    release();
}

void KVZDocumentMarks::lend()
{
    KVZChangeMarks::lend({read, write, writes});
}

qint64 KVZDocumentMarks::writes()
{
    // With 10 changes in total, 3 of them to id counters, the result is 7.
    return KVZSqliteHandle::totalChanges(KVZDocument::database()->driver()) - KVZIdGenerator::counterWrites();
}
