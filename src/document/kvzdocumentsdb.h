#pragma once

#include <QByteArray>
#include <QSqlDatabase>
#include <QString>

class KVZDocument;

// The attached-documents side database beside a diary file (".kzd"). Changes are
// made in place and marked pending (status 1 added, 2 removed, 3 added and
// removed); the save settles them, the close rolls them back.
class KVZDocumentsDb
{
public:
    KVZDocumentsDb() = delete;

    static QString pathFor(const QString& diaryPath);
    // 0 made, 1 not opened, 2 no schema, 3 schema failed, 4 not committed.
    static int create(const QString& path);
    static bool setFileVersion(QSqlDatabase sideDb);
    static int importFile(const QString& path, QByteArray& content);
    static int newRecordId(QSqlDatabase sideDb, const QString& table);
    static void setNewRecordId(QSqlDatabase sideDb, const QString& table, int id);
    static int setStatus(QSqlDatabase sideDb, const QString& table, int recordId, int status);
    static bool deleteRecords(QSqlDatabase sideDb, const QString& table, int recordId);
    // Marks the documents of a removed report as removed.
    static int removeForReport(KVZDocument* doc, int entryId);
    // Settles in one transaction; on failure nothing is settled, the result is -1 and
    // doc->documentsDbSettlePendingPath names the side database until a settle succeeds.
    static int store(KVZDocument* doc);
    static int reset(const QString& path);
    // What the close does: retries a failed settle of this document's side
    // database, else rolls the pending changes back.
    static int closeChanges(KVZDocument& doc);
    // 1 when delivery rows name documents, 2 when material rows do (or both).
    static int referencesIn(QSqlDatabase db);
};
