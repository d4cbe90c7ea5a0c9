/*
 * Copies rows from the open diary to a second connection with one SELECT and one prepared INSERT
 * that is reused for each row. The number of placeholders comes from columnCount, which has the
 * document parse the table's CREATE statement in sqlite_master. No transaction is started here, so
 * after a failure the rows already written are the caller's to drop.
 */
#include "kvzrowcopy.h"

#include "kvzdocument.h"
#include "kvzdocumentsdbconnection.h"
#include "kvzmessagebox.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

int KVZRowCopy::columnCount(const QString& table) const
{
    QSqlQuery query(*KVZDocument::database());
    query.setForwardOnly(true);
    if (!query.prepare(QStringLiteral("SELECT name,sql FROM sqlite_master WHERE type=:type")))
        return -1;
    query.bindValue(QStringLiteral(":type"), QStringLiteral("table"));
    if (!query.exec())
        return -1;
    while (query.next()) {
        if (query.value(0).toString() == table)
            return document.read_fields_info(query.value(1).toString()).size();
    }
    return -1;
}

bool KVZRowCopy::insertRows(QSqlDatabase target, const QString& table, const QString& where,
                            QString* error) const
{
    const auto failed = [error](const QSqlError& sqlError) {
        if (error)
            *error = sqlError.text();
        else
            KVZDocumentsDbConnection::showSqlError(sqlError);
        return false;
    };
    if (table.isEmpty())
        return false;
    const int columns = columnCount(table);
    if (columns < 1)
        return false;
    QSqlQuery read(*KVZDocument::database());
    read.setForwardOnly(true);
    if (!read.prepare(QStringLiteral("SELECT * FROM %1 %2").arg(table, where)) || !read.exec())
        return failed(read.lastError());
    if (!read.isActive())
        return false;
    // Three columns give "INSERT INTO t VALUES ( ?, ?, ? )".
    QStringList marks;
    for (int i = 0; i < columns; ++i)
        marks << QStringLiteral("?");
    QSqlQuery insert(target);
    // A failed prepare is reported at the first row, so a selection without rows returns true
    // regardless.
    const bool prepared = insert.prepare(
        QStringLiteral("INSERT INTO %1 VALUES ( %2 )").arg(table, marks.join(QLatin1String(", "))));
    while (read.next()) {
        for (int i = 0; i < columns; ++i) {
            // The QLatin1String matters: a default QString is null and Qt would bind it as NULL.
            const QVariant value = read.value(i);
            // as a quoted literal would: NULL becomes the empty text
            insert.bindValue(i, value.isNull() ? QString(QLatin1String("")) : value.toString());
        }
        if (!prepared || !insert.exec())
            return failed(insert.lastError());
    }
    return true;
}
