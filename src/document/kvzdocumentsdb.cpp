/*
 * Keeps the attached documents in step with the diary by changing rows in place and noting in a
 * status column what the next save or close has to do with them. setStatus and removeForReport set
 * the marks, store makes them final, and reset takes them back. Functions given a path or a
 * document open a connection for the one call, while those given a QSqlDatabase work on the
 * caller's. The document's documentsDbSettlePendingPath links store to closeChanges: while it
 * names this side database, the close settles again instead of rolling back.
 */
#include "kvzdocumentsdb.h"

#include "kvzdocument.h"
#include "kvzlog.h"

#include "kvzdocumenthooks.h"
#include "kvzdocumentsdbconnection.h"
#include "kvzmessagebox.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>

#include <initializer_list>
#include <utility>

namespace {
// Rows at 0 and 1 are the live ones, and setStatus and deleteRecords match nothing else. Both 2
// and 3 vanish on a save, but on a rollback 2 goes back to 0 while 3 is deleted, because that
// document was never part of a saved state.
constexpr int StatusStored = 0;
constexpr int StatusAdded = 1;
constexpr int StatusRemoved = 2;
constexpr int StatusAddedRemoved = 3;

const char* const DocumentsFileVersion = "0.1";

using Bindings = std::initializer_list<std::pair<const char*, QVariant>>;

// Prepares and runs one statement with every value bound; the query keeps the error.
bool run(QSqlQuery& query, const QString& sql, Bindings bindings = {})
{
    // Returning before the binding leaves the prepare error in the query for the caller to show.
    if (!query.prepare(sql))
        return false;
    // Values are bound by name, so their order is free, but each name must carry its leading colon
    // as in the SQL text.
    for (const auto& binding : bindings)
        query.bindValue(QLatin1String(binding.first), binding.second);
    return query.exec();
}

// False, after telling the user why, when the side database did not open.
bool isOpenOrReported(const KVZDocumentsDbConnection& connection)
{
    if (connection.isOpen())
        return true;
    KVZMessageBox::critical(KVZDocumentHooks::parentWidget(),
                            KVZDocument::tr("Datenbankfehler Dokumente-Datenbank"), connection.errorText());
    return false;
}

// An empty result means there is no side database, which the callers treat as nothing to do. The
// file is checked before a connection is made, since SQLite by default creates a missing file on
// opening.
QString existingDocumentsDb(const QString& diaryPath)
{
    const QString path = KVZDocumentsDbConnection::pathFor(diaryPath);
    return (!path.isEmpty() && QFile::exists(path)) ? path : QString();
}
} // namespace

QString KVZDocumentsDb::pathFor(const QString& diaryPath)
{
    return KVZDocumentsDbConnection::pathFor(diaryPath);
}

int KVZDocumentsDb::create(const QString& path)
{
    // Qt needs this call when the resource is linked in from a static library, where its
    // registration could otherwise be dropped; the schema file below could then not be opened.
    Q_INIT_RESOURCE(schema);
    KVZDocumentsDbConnection connection(path);
    if (!connection.isOpen()) {
        KVZMessageBox::critical(KVZDocumentHooks::parentWidget(),
                                KVZDocument::tr("Datenbankfehler Dokumente-DB"), connection.errorText());
        return 1;
    }
    QSqlDatabase& sdb = connection.database();
    QSqlQuery(sdb).exec(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE"));
    // The schema statements share this transaction, so the file ends up with either the whole
    // schema or nothing of it.
    QSqlQuery(sdb).exec(QStringLiteral("BEGIN EXCLUSIVE TRANSACTION"));

    QFile schema(QString::fromLatin1(KVZDocument::DocumentsSchemaResource));
    if (!schema.open(QIODevice::ReadOnly)) {
        KVZMessageBox::critical(KVZDocumentHooks::parentWidget(), KVZDocument::tr("interner Fehler"),
                                KVZDocument::tr("Datenbank-Initialisierung fehlgeschlagen."));
        return 2;
    }
    // The split knows no SQL: a semicolon inside a string, a comment or a trigger body would cut a
    // statement in two, so the schema must not contain one there. Text such as "CREATE TABLE
    // a(x);" plus a newline gives two pieces, and the blank second one is skipped.
    const QStringList statements = QString::fromUtf8(schema.readAll()).split(QLatin1Char(';'));
    for (const QString& statement : statements) {
        if (statement.trimmed().isEmpty())
            continue;
        // Closing without a commit abandons the half-made schema with the connection.
        if (!QSqlQuery(sdb).exec(statement.trimmed())) {
            KVZMessageBox::critical(KVZDocumentHooks::parentWidget(), KVZDocument::tr("interner Fehler"),
                                    KVZDocument::tr("Datenbank-Initialisierung fehlgeschlagen."));
            return 3;
        }
    }
    QSqlQuery commit(sdb);
    if (!commit.exec(QStringLiteral("COMMIT TRANSACTION"))) {
        qCDebug(kvzLog) << commit.lastError();
        return 4;
    }
    // This must follow the schema, because the version is a row in its meta table.
    setFileVersion(sdb);
    return 0;
}

bool KVZDocumentsDb::setFileVersion(QSqlDatabase sideDb)
{
    QSqlQuery query(sideDb);
    if (!run(query, QStringLiteral("INSERT INTO meta (KEY, VALUE) VALUES('fileversion', :actVersion);"),
             {{":actVersion", QString::fromLatin1(DocumentsFileVersion)}})) {
        KVZMessageBox::warning(nullptr, QStringLiteral("Datenbankfehler"), query.lastError().text());
        return false;
    }
    return true;
}

// The content is assigned only once the file is open, so on -1 the caller's bytes are unchanged.
// An empty file is no error: it returns 0 with empty content.
int KVZDocumentsDb::importFile(const QString& path, QByteArray& content)
{
    if (path.isEmpty())
        return -1;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    content = file.readAll();
    return 0;
}

// Returns the counter plus one without storing it. A counter of 41 gives 42, and gives 42 again
// until setNewRecordId has written it, so the caller must store the id it used before asking for
// another. A table without a counter row starts at 1.
int KVZDocumentsDb::newRecordId(QSqlDatabase sideDb, const QString& table)
{
    QSqlQuery(sideDb).exec(QStringLiteral("BEGIN EXCLUSIVE TRANSACTION"));
    int next = 1;
    {
        // The inner block destroys the query before the commit, so no unfinished read is left on
        // the connection when COMMIT runs.
        QSqlQuery query(sideDb);
        if (run(query,
                QStringLiteral("SELECT id_table, id_counter FROM id_generator WHERE id_table = :tablename"),
                {{":tablename", table}}) &&
            query.next())
            next = query.value(1).toInt() + 1;
    }
    QSqlQuery commit(sideDb);
    if (!commit.exec(QStringLiteral("COMMIT TRANSACTION")))
        qCDebug(kvzLog) << commit.lastError();
    return next;
}

// Tries the update first and the insert second, without asking whether the row exists. With a row
// present, id 42 is written and the insert fails, which is the normal case and is therefore not
// reported. With no row the update changes nothing and the insert starts the counter at 1, the
// first id newRecordId hands out.
void KVZDocumentsDb::setNewRecordId(QSqlDatabase sideDb, const QString& table, int id)
{
    QSqlQuery(sideDb).exec(QStringLiteral("BEGIN EXCLUSIVE TRANSACTION"));
    {
        QSqlQuery update(sideDb);
        run(update, QStringLiteral("UPDATE id_generator SET id_counter = :newid WHERE id_table = :tablename"),
            {{":newid", id}, {":tablename", table}});
        // Only a missing row is created; the primary key refuses it otherwise.
        QSqlQuery insert(sideDb);
        run(insert, QStringLiteral("INSERT INTO id_generator (id_table, id_counter) VALUES (:tablename, 1)"),
            {{":tablename", table}});
    }
    QSqlQuery commit(sideDb);
    if (!commit.exec(QStringLiteral("COMMIT TRANSACTION")))
        qCDebug(kvzLog) << commit.lastError();
}

// Writes the status to the live rows of one record, and a record without such rows still returns
// 0. Only a removal needs the lookup first: a row at 0 becomes 2, so a rollback can restore it,
// while a row at 1 becomes 3, so a rollback drops it.
int KVZDocumentsDb::setStatus(QSqlDatabase sideDb, const QString& table, int recordId, int status)
{
    int newStatus = status;
    if (status == StatusRemoved) {
        // A document added since the last save becomes "added and removed".
        QSqlQuery select(sideDb);
        const bool ok =
            run(select,
                QStringLiteral("SELECT status FROM documents WHERE tableName = :tablename AND "
                               "record_id = :record_id AND (status = :status1 OR status = :status2);"),
                {{":tablename", table},
                 {":record_id", recordId},
                 {":status1", StatusStored},
                 {":status2", StatusAdded}});
        if (!ok) {
            KVZDocumentsDbConnection::showSqlError(select.lastError());
        } else if (select.next()) {
            const QVariant current = select.value(0);
            if (select.lastError().isValid()) {
                KVZDocumentsDbConnection::showSqlError(select.lastError());
                return 1;
            }
            if (current.toInt() == StatusAdded)
                newStatus = StatusAddedRemoved;
        }
    }
    QSqlQuery update(sideDb);
    // Rows already at 2 or 3 are left out, so an earlier document of the same record that was
    // marked removed keeps its mark until store or reset deals with it.
    if (!run(update,
             QStringLiteral("UPDATE documents SET status = :status WHERE tableName = :tablename AND "
                            "record_id = :record_id AND (status = :status1 OR status = :status2)"),
             {{":status", newStatus},
              {":tablename", table},
              {":record_id", recordId},
              {":status1", StatusStored},
              {":status2", StatusAdded}})) {
        KVZDocumentsDbConnection::showSqlError(update.lastError());
        return 1;
    }
    return 0;
}

// Deletes the live rows at once instead of marking them, so reset cannot bring them back. Rows
// already marked removed stay.
bool KVZDocumentsDb::deleteRecords(QSqlDatabase sideDb, const QString& table, int recordId)
{
    QSqlQuery query(sideDb);
    if (!run(query,
             QStringLiteral(
                 "DELETE FROM documents WHERE tableName = :tablename AND record_id = :record_id AND "
                 "(status = :status1 OR status = :status2)"),
             {{":tablename", table},
              {":record_id", recordId},
              {":status1", StatusStored},
              {":status2", StatusAdded}})) {
        KVZDocumentsDbConnection::showSqlError(query.lastError());
        return false;
    }
    return true;
}

int KVZDocumentsDb::removeForReport(KVZDocument* doc, int entryId)
{
    const QString path = doc ? existingDocumentsDb(doc->getFilepath()) : QString();
    if (path.isEmpty())
        return 0;
    KVZDocumentsDbConnection connection(path);
    if (!isOpenOrReported(connection))
        return -1;
    int result = 0;
    // Neither new status is the old status of the other pair, so no row is moved twice and the
    // order does not matter. A failure in one update does not keep the other from running.
    const std::pair<int, int> changes[] = {{StatusAdded, StatusAddedRemoved}, {StatusStored, StatusRemoved}};
    for (const auto& change : changes) {
        QSqlQuery query(connection.database());
        if (!run(query,
                 QStringLiteral("UPDATE documents SET status = :newStatus WHERE entry_id = :entryId AND "
                                "status = :oldStatus;"),
                 {{":newStatus", change.second}, {":entryId", entryId}, {":oldStatus", change.first}})) {
            KVZDocumentsDbConnection::showSqlError(query.lastError());
            result = -1;
        }
    }
    return result;
}

int KVZDocumentsDb::store(KVZDocument* doc)
{
    const QString path = doc ? existingDocumentsDb(doc->getFilepath()) : QString();
    if (path.isEmpty())
        return 0;
    KVZDocumentsDbConnection connection(path);
    if (!isOpenOrReported(connection)) {
        doc->documentsDbSettlePendingPath = path;
        return -1;
    }
    // All or nothing: a settle that stops half-way would leave records that match
    // neither the saved diary nor the one before.
    QSqlDatabase& sdb = connection.database();
    // One query serves all the steps, and the chain of ok stops at the first failure, so
    // lastError() below still belongs to the step that failed. Separate queries would lose that.
    QSqlQuery query(sdb);
    bool ok = query.exec(QStringLiteral("BEGIN EXCLUSIVE TRANSACTION"));
    // Rows at 0, 1, 2 and 3 end up as 0, 0, deleted and deleted.
    ok = ok &&
         run(query, QStringLiteral("UPDATE documents SET status = :newSstatus WHERE status = :oldStatus;"),
             {{":newSstatus", StatusStored}, {":oldStatus", StatusAdded}});
    ok = ok &&
         run(query, QStringLiteral("DELETE FROM documents WHERE status = :status1 OR status = :status2;"),
             {{":status1", StatusRemoved}, {":status2", StatusAddedRemoved}});
    // The orig columns hold the ids that reset would put back. After a save the current ids are
    // the valid ones, so the old ones must not survive to a later rollback.
    ok = ok && run(query, QStringLiteral("UPDATE documents SET orig_record_id = -1, orig_entry_id = -1 "
                                         "WHERE orig_record_id > -1"));
    ok = ok && query.exec(QStringLiteral("COMMIT TRANSACTION"));
    if (!ok) {
        // The error is copied before anything else touches the query, and finish() releases the
        // statement ahead of the rollback. If BEGIN itself failed there is no transaction, and the
        // rollback simply has no effect.
        const QSqlError error = query.lastError();
        query.finish();
        QSqlQuery(sdb).exec(QStringLiteral("ROLLBACK TRANSACTION"));
        KVZDocumentsDbConnection::showSqlError(error);
        doc->documentsDbSettlePendingPath = path;
        return -1;
    }
    // Only a mark for this very path is cleared; one naming another side database stays.
    if (doc->documentsDbSettlePendingPath == path)
        doc->documentsDbSettlePendingPath.clear();
    return 0;
}

int KVZDocumentsDb::reset(const QString& path)
{
    const QString sidePath = existingDocumentsDb(path);
    if (sidePath.isEmpty())
        return 0;
    KVZDocumentsDbConnection connection(sidePath);
    if (!isOpenOrReported(connection))
        return -1;
    int result = 0;
    // Each step commits by itself, and an error goes to the log rather than to a message box; the
    // caller learns of it through -1.
    auto step = [&](const QString& sql, Bindings bindings) {
        QSqlQuery query(connection.database());
        if (!run(query, sql, bindings)) {
            qCDebug(kvzLog) << "SQL Error: " << query.lastError().text();
            result = -1;
        }
    };
    step(QStringLiteral("UPDATE documents SET status = :newStatus WHERE status = :oldStatus;"),
         {{":newStatus", StatusStored}, {":oldStatus", StatusRemoved}});
    step(QStringLiteral("DELETE FROM documents WHERE status = :status1 OR status = :status2;"),
         {{":status1", StatusAdded}, {":status2", StatusAddedRemoved}});
    // This has to run before the next step, which wipes the ids it copies. A row with record_id 9
    // and orig_record_id 4 gets 4 back here, and only then is its orig_record_id set to -1,
    // meaning nothing to restore.
    step(QStringLiteral("UPDATE documents SET record_id = orig_record_id, entry_id = orig_entry_id "
                        "WHERE orig_record_id > -1 AND orig_entry_id > -1"),
         {});
    step(QStringLiteral(
             "UPDATE documents SET orig_record_id = -1, orig_entry_id = -1 WHERE orig_record_id > -1"),
         {});
    return result;
}

int KVZDocumentsDb::closeChanges(KVZDocument& doc)
{
    // After a failed settle the diary file already holds the saved rows: rolling
    // the side database back would drop their documents, so the settle is retried.
    const QString sidePath = pathFor(doc.getFilepath());
    // The check for an empty path matters because the pending path is empty too when no settle has
    // failed, and the two would compare equal.
    if (!sidePath.isEmpty() && sidePath == doc.documentsDbSettlePendingPath)
        return store(&doc);
    return reset(doc.getFilepath());
}

int KVZDocumentsDb::referencesIn(QSqlDatabase db)
{
    int result = 0;
    QSqlQuery deliveries(db);
    // TRIM makes a name of blanks count as none, and a NULL document fails the comparison as well.
    // Three delivery rows and one material row with names give 1 | 2 = 3.
    if (!deliveries.exec(QStringLiteral(
            "SELECT COUNT(document) FROM entry_scheduleddelivery WHERE LENGTH(TRIM(document))>0;")))
        return 0;
    if (deliveries.next() && deliveries.value(0).toInt() > 0)
        result |= 1;
    QSqlQuery materials(db);
    if (materials.exec(QStringLiteral(
            "SELECT COUNT(document) FROM entry_constructionmaterial WHERE LENGTH(TRIM(document))>0;")) &&
        materials.next() && materials.value(0).toInt() > 0)
        result |= 2;
    return result;
}
