#include "kvzdocument.h"
#include "kvzsqltablemodel.h"

#include <QSqlField>
#include <QSqlQuery>

// Gives a new row its id from the per-table counter in id_generator, before any
// value of the row is set. The counter is committed at once (or with the outer
// document transaction), so an id is never handed out twice.
void KVZDocument::sqlTableIdGenerator(int row, QSqlRecord& record)
{
    Q_UNUSED(row)
    auto* model = qobject_cast<KVZSqlTableModel*>(sender());
    if (!model)
        return;
    const QVariant current = record.value(QStringLiteral("id"));
    if (!current.isNull() && current.toInt() != 0)
        return;

    const QString table = model->tableName();
    int newId = 1;
    beginTransaction();
    {
        QSqlQuery query(db);
        query.prepare(QStringLiteral("SELECT id_table, id_counter FROM id_generator WHERE id_table = :tablename"));
        query.bindValue(QStringLiteral(":tablename"), table);
        if (query.exec() && query.next()) {
            newId = query.value(1).toInt() + 1;
            QSqlQuery update(db);
            update.prepare(QStringLiteral("UPDATE id_generator SET id_counter = :newid WHERE id_table = :tablename"));
            update.bindValue(QStringLiteral(":newid"), newId);
            update.bindValue(QStringLiteral(":tablename"), table);
            update.exec();
        } else {
            QSqlQuery insert(db);
            insert.prepare(QStringLiteral("INSERT INTO id_generator (id_table, id_counter) VALUES (:tablename, 1)"));
            insert.bindValue(QStringLiteral(":tablename"), table);
            insert.exec();
        }
    }
    endTransaction();

    record.setGenerated(QStringLiteral("id"), true);
    record.setValue(QStringLiteral("id"), newId);
}
