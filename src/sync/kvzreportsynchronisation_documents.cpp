/*
 * Moves the document links of a report over to its new rows after the old rows were replaced. The
 * links live in the documents table of a side database, found from the diary's path, while the
 * rows that name the documents are read through the section models. Four passes share that one
 * connection: save the original links of removed records, bring back removed documents that are
 * named again, move or remove the links of the replaced rows, and empty names without a record.
 * The new rows must already be in the models, because every match is made against them.
 */
#include "kvzdocument.h"
#include "kvzdocumentsdbconnection.h"
#include "kvzreportsynchronisation.h"
#include "kvzsections.h"
#include "kvzsqltablemodel.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>

#include <initializer_list>
#include <utility>

namespace {
// These numbers are stored in the status column, so renumbering them would change the meaning of
// side databases already written.
constexpr int StatusStored = 0;
constexpr int StatusAdded = 1;
constexpr int StatusRemoved = 2;
constexpr int StatusAddedRemoved = 3;

const QString DocumentColumn = QStringLiteral("document");

using Bindings = std::initializer_list<std::pair<const char*, QVariant>>;

// Runs one statement with every value bound; a failure shows the "SQL Error" warning.
bool run(QSqlQuery& query, const QString& sql, Bindings bindings)
{
    // If prepare fails, binding and exec are skipped, so the error shown is the one from prepare.
    bool ok = query.prepare(sql);
    if (ok) {
        for (const auto& binding : bindings)
            query.bindValue(QLatin1String(binding.first), binding.second);
        ok = query.exec();
    }
    if (!ok)
        KVZDocumentsDbConnection::showSqlError(query.lastError());
    return ok;
}

// Both the table lookup and the last pass walk this list. A record with another table name finds
// no section: it is not brought back, and a replaced one is marked as removed.
const KVZDocument::EntrySection DocumentSections[] = {KVZDocument::SectionConstructionmaterial,
                                                      KVZDocument::SectionScheduleddelivery};

// The section whose table is named exactly so; false for every other name.
bool sectionOf(const QString& table, KVZDocument::EntrySection& section)
{
    // The output is written only on a match, so callers must test the result before they read the
    // section.
    for (KVZDocument::EntrySection candidate : DocumentSections) {
        if (table == QLatin1String(KVZSections::of(candidate).table)) {
            section = candidate;
            return true;
        }
    }
    return false;
}

// The id of the report's first row (in model order) that names the document, -1 for none.
int rowNaming(KVZDocument* document, KVZDocument::EntrySection section, int entryId,
              const QString& documentName)
{
    KVZSqlTableModel* model = document->modelEntrySection(section, entryId);
    // Qt's SQL models may load rows in batches, and rowCount covers only the loaded ones; without
    // this a match further down could be missed.
    model->fetch_all();
    for (int row = 0; row < model->rowCount(); ++row) {
        // Name and entry must both match, and the name comparison is case-sensitive. If rows 7 and
        // 8 of the entry name the same document, 7 is returned for every request; the last pass
        // then empties the name in row 8 unless a record is linked to it.
        if (model->data(row, DocumentColumn, Qt::EditRole).toString() == documentName &&
            model->data(row, QStringLiteral("entry_id"), Qt::EditRole).toInt() == entryId)
            return model->data(row, QStringLiteral("id"), Qt::EditRole).toInt();
    }
    return -1;
}
} // namespace

void KVZReportSynchronisation::relinkRecordsOnDocumentsDb4Entry(int newEntryId)
{
    // Without a side database there are no links to move, and the report's rows stay as they are.
    const QString path = KVZDocumentsDbConnection::pathFor(document->getFilepath());
    if (path.isEmpty() || !QFile::exists(path))
        return;
    KVZDocumentsDbConnection connection(path);
    if (!connection.isOpen())
        return;
    QSqlDatabase& side = connection.database();

    // The links of removed records are kept, so that closing without saving restores them.
    {
        // The value -1 in both columns means that no original is kept yet. A removed record linked
        // to row 5 of entry 2 gets 5 and 2 as its originals, and a later run leaves them alone.
        // This must come before the next pass, which overwrites record_id and entry_id.
        QSqlQuery keep(side);
        run(keep,
            QStringLiteral("UPDATE documents SET orig_record_id = record_id, orig_entry_id = entry_id "
                           "WHERE (status = :status1 OR status = :status2) "
                           "AND orig_record_id = -1 AND orig_entry_id = -1;"),
            {{":status1", StatusRemoved}, {":status2", StatusAddedRemoved}});
    }

    // Removed documents of the report that a new row names again come back; one
    // added since the last save stays "added", so closing without saving drops it.
    {
        QSqlQuery removed(side);
        if (run(removed,
                QStringLiteral("SELECT id, entry_id, tablename, documentname, record_id, status "
                               "FROM documents WHERE status = :status1 OR status = :status2;"),
                {{":status1", StatusRemoved}, {":status2", StatusAddedRemoved}})) {
            while (removed.next()) {
                KVZDocument::EntrySection section;
                // Only the report's own rows can name it.
                if (removed.value(1).toInt() != newEntryId ||
                    !sectionOf(removed.value(2).toString(), section))
                    continue;
                // The old record_id is of no use here, since the new row has its own id; the
                // document's name is what ties the two together.
                const int rowId = rowNaming(document, section, newEntryId, removed.value(3).toString());
                if (rowId < 0)
                    continue;
                // Bringing a document back undoes only the removal: 3 becomes 1 and 2 becomes 0.
                const int status =
                    removed.value(5).toInt() == StatusAddedRemoved ? StatusAdded : StatusStored;
                QSqlQuery revive(side);
                run(revive,
                    QStringLiteral("UPDATE documents SET record_id = :newid, entry_id = :newentryId, "
                                   "status = :status WHERE id = :id;"),
                    {{":newid", rowId},
                     {":newentryId", newEntryId},
                     {":status", status},
                     {":id", removed.value(0)}});
            }
            // next() returns false both at the end and on an error, so the error has to be asked
            // for separately.
            if (removed.lastError().isValid())
                KVZDocumentsDbConnection::showSqlError(removed.lastError());
        }
    }

    // Each document of the replaced rows follows the new row that names it, or is removed.
    for (const KVZRecordWithInternalDocument& record : qAsConst(internalDocuments)) {
        // The list does not own its pairs. They live as long as link only because it is
        // initialised directly from the braces; assigning the list later would leave it pointing
        // at destroyed pairs.
        const Bindings link = {{":tablename", record.tableName},
                               {":id", record.recordId},
                               {":entryId", record.entryId},
                               {":documentname", record.documentName}};
        // Must run before the move below, because afterwards the old row and entry ids can no
        // longer be read from the record.
        QSqlQuery keep(side);
        run(keep,
            QStringLiteral(
                "UPDATE documents SET orig_record_id = record_id, orig_entry_id = entry_id "
                "WHERE tablename = :tablename AND record_id = :id AND entry_id = :entryId "
                "AND documentname = :documentname AND orig_record_id = -1 AND orig_entry_id = -1;"),
            link);
        KVZDocument::EntrySection section;
        // The section is read only when the lookup succeeded; an unknown table gives -1, the same
        // as a document no new row names.
        const int rowId = sectionOf(record.tableName, section)
                              ? rowNaming(document, section, newEntryId, record.documentName)
                              : -1;
        if (rowId < 0) {
            document->setStatus4DocumentRecord(side, record.tableName, record.recordId, StatusRemoved);
            continue;
        }
        // The old ids select the record and the new ones replace them: plan.pdf linked to row 5 of
        // entry 2 ends up at row 9 of entry 4 if that row names it. The status is not touched.
        QSqlQuery move(side);
        run(move,
            QStringLiteral("UPDATE documents SET record_id = :newid, entry_id = :newentryId "
                           "WHERE tablename = :tablename AND record_id = :id AND entry_id = :entryId "
                           "AND documentname = :documentname;"),
            {{":newid", rowId},
             {":newentryId", newEntryId},
             {":tablename", record.tableName},
             {":id", record.recordId},
             {":entryId", record.entryId},
             {":documentname", record.documentName}});
    }

    // A new row whose document the side database does not hold names none.
    for (KVZDocument::EntrySection section : DocumentSections) {
        // This pass has to come last. Before the links are moved, a new row's id is not yet in
        // record_id, and names that are about to be linked would be emptied.
        const QString table = QLatin1String(KVZSections::of(section).table);
        KVZSqlTableModel* model = document->modelEntrySection(section, newEntryId);
        model->fetch_all();
        bool changed = false;
        for (int row = 0; row < model->rowCount(); ++row) {
            const QString name = model->data(row, DocumentColumn, Qt::EditRole).toString();
            if (name.isEmpty())
                continue;
            QSqlQuery held(side);
            if (run(held,
                    QStringLiteral("SELECT id FROM documents WHERE tablename = :tablename "
                                   "AND record_id = :recorId AND documentname = :documentname;"),
                    {{":tablename", table},
                     {":recorId", model->data(row, QStringLiteral("id"), Qt::EditRole)},
                     {":documentname", name}})) {
                // Only a query that ran and found nothing empties the name. After a failed
                // statement or fetch the name stays, so a database error does not cost the row its
                // document.
                if (!held.next() && !held.lastError().isValid()) {
                    model->setData(row, DocumentColumn, QString(QLatin1String("")), Qt::EditRole);
                    changed = true;
                }
                if (held.lastError().isValid())
                    KVZDocumentsDbConnection::showSqlError(held.lastError());
            }
        }
        // One submit after the loop keeps the row numbers steady during the walk, as Qt's table
        // models reload their rows on submitAll. Unchanged models are not written.
        if (changed)
            model->submitAll();
    }
}
