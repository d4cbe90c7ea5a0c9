#pragma once

#include "kvzdiaryfixture.h"
#include "kvzdocument.h"
#include "kvzdocumentsdbconnection.h"
#include "kvzoldlayouts.h"
#include "kvzschemadb.h"

#include <QDebug>
#include <QFile>
#include <QMap>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

namespace KvzTest {

// Statements on a side file through a connection of the test's own, the values
// bound to each; false after the first that fails.
inline bool sideExecAll(const QString& sidePath, const QStringList& statements,
                        const QVariantList& values = {})
{
    bool ok = true;
    {
        QSqlDatabase side = QSqlDatabase::addDatabase("QSQLITE", "SIDECHECK");
        side.setDatabaseName(sidePath);
        side.open();
        for (const QString& sql : statements) {
            QSqlQuery q(side);
            q.prepare(sql);
            for (const QVariant& v : values)
                q.addBindValue(v);
            ok = ok && q.exec();
            if (!ok) {
                qWarning() << sql << q.lastError().text();
                break;
            }
        }
    }
    QSqlDatabase::removeDatabase("SIDECHECK");
    return ok;
}

struct SideRecord
{
    int status, entryId, recordId, origEntryId, origRecordId;
};

// The side file's records by id.
inline QMap<int, SideRecord> sideRecords(const QString& sidePath)
{
    QMap<int, SideRecord> result;
    {
        QSqlDatabase side = QSqlDatabase::addDatabase("QSQLITE", "SIDECHECK");
        side.setDatabaseName(sidePath);
        side.open();
        QSqlQuery q(side);
        q.exec("SELECT id, status, entry_id, record_id, orig_entry_id, orig_record_id FROM documents");
        while (q.next())
            result.insert(q.value(0).toInt(), {q.value(1).toInt(), q.value(2).toInt(), q.value(3).toInt(),
                                               q.value(4).toInt(), q.value(5).toInt()});
    }
    QSqlDatabase::removeDatabase("SIDECHECK");
    return result;
}

// A diary on the document connection, a document whose file path names it, and the
// attach step of the document field, so that tests can drive the side database.
struct SideDbFixture
{
    KvzTest::SchemaDatabase diary;
    SideDocument doc;

    SideDbFixture() { doc.setFilepath(diary.path()); }

    QString sidePath() const { return KVZDocument::documentsDbPath(doc.getFilepath()); }

    bool create() { return doc.createDocumentsDb(sidePath()) == 0; }

    // As the document field attaches a file: replace the row's live record by a new one.
    int attach(const QString& table, int entryId, int recordId, const QByteArray& content = "pdf")
    {
        KVZDocumentsDbConnection connection(sidePath());
        QSqlDatabase& side = connection.database();
        doc.deleteRecordsOnDocumentsDb4RecordId(side, table, recordId);
        const int id = doc.getNewRecordId4TableOnDocumentsDb(side, "documents");
        QSqlQuery insert(side);
        insert.prepare("INSERT INTO documents (id, entry_id, tablename, documentname, document_content,"
                       " record_id, status) VALUES (?, ?, ?, ?, ?, ?, 1)");
        for (const QVariant& v :
             QVariantList{id, entryId, table, QString("plan%1.pdf").arg(id), content, recordId})
            insert.addBindValue(v);
        if (!insert.exec())
            return -1;
        doc.setNewRecordId4TableOnDocumentsDb(side, "documents", id);
        return id;
    }

    int markRemoved(const QString& table, int recordId)
    {
        KVZDocumentsDbConnection connection(sidePath());
        return doc.setStatus4DocumentRecord(connection.database(), table, recordId, 2);
    }

    // Statements on the side file through a connection of the test's own.
    bool sideExec(const QString& sql, const QVariantList& values = {}) { return sideExecAll({sql}, values); }
    bool sideExecAll(const QStringList& statements, const QVariantList& values = {})
    {
        return KvzTest::sideExecAll(sidePath(), statements, values);
    }

    // Makes every insert into and delete from documents fail; updates of the status
    // still work. `DROP INDEX refused` mends it.
    bool refuseDeletes() { return sideExecAll(refusingIndex("documents", "documentname")); }

    QMap<int, SideRecord> records() { return sideRecords(sidePath()); }

    // Status of one record, -1 when it is gone.
    int status(int id) { return records().value(id, SideRecord{-1, 0, 0, 0, 0}).status; }
};

} // namespace KvzTest
