/*
 * Gives new rows their ids from counters kept in the id_generator table, one counter row per table
 * name. giveId leaves records that already have an id alone and otherwise takes one from nextId,
 * which reads, raises and stores the counter within a document transaction. nextId also adds the
 * rows it changed to a total for the run, shared by all instances and returned by counterWrites.
 */
#include "kvzidgenerator.h"

#include "kvzdocument.h"
#include "kvzsqlitehandle.h"
#include "kvzsqltablemodel.h"

#include <QSqlQuery>

namespace {
qint64 rowsWritten = 0;
}

KVZIdGenerator::KVZIdGenerator(KVZDocument& doc) : doc(doc) {}

qint64 KVZIdGenerator::counterWrites()
{
    return rowsWritten;
}

// The id is given before any value of the row is set. The counter is committed
// at once (or with the outer document transaction), so an id is never handed
// out twice.
void KVZIdGenerator::giveId(const KVZSqlTableModel* model, QSqlRecord& record)
{
    if (!model)
        return;
    const QVariant current = record.value(QStringLiteral("id"));
    // Null and 0 both count as having no id; an id of 7 would stay.
    if (!current.isNull() && current.toInt() != 0)
        return;

    const int newId = nextId(model->tableName());
    record.setGenerated(QStringLiteral("id"), true);
    record.setValue(QStringLiteral("id"), newId);
}

int KVZIdGenerator::nextId(const QString& table)
{
    QSqlDatabase& db = *KVZDocument::database();
    int newId = 1;
    const qint64 changesBefore = KVZSqliteHandle::totalChanges(db.driver());
    doc.beginTransaction();
    {
        QSqlQuery query(db);
        query.prepare(
            QStringLiteral("SELECT id_table, id_counter FROM id_generator WHERE id_table = :tablename"));
        query.bindValue(QStringLiteral(":tablename"), table);
        // A stored counter of 41 is raised to 42 and 42 is returned; a table without a counter row
        // gets one holding 1, which matches the initial newId.
        if (query.exec() && query.next()) {
            newId = query.value(1).toInt() + 1;
            QSqlQuery update(db);
            update.prepare(
                QStringLiteral("UPDATE id_generator SET id_counter = :newid WHERE id_table = :tablename"));
            update.bindValue(QStringLiteral(":newid"), newId);
            update.bindValue(QStringLiteral(":tablename"), table);
            update.exec();
        } else {
            QSqlQuery insert(db);
            insert.prepare(
                QStringLiteral("INSERT INTO id_generator (id_table, id_counter) VALUES (:tablename, 1)"));
            insert.bindValue(QStringLiteral(":tablename"), table);
            insert.exec();
        }
    }
    doc.endTransaction();
    rowsWritten += KVZSqliteHandle::totalChanges(db.driver()) - changesBefore;
    return newId;
}
