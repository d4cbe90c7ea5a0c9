/*
 * Finds the first column of a table whose text is too long to load, letting SQLite measure the
 * values so that they need not be fetched. firstTooLong rejects generated columns by name, then
 * measures the rest in one query and repeats it column by column only if that fails. A column that
 * cannot be measured counts as too long. limitValueBytes works apart from this, setting a cap on
 * the connection itself.
 */
#include "kvzforeigntextlengths.h"

#include "kvzsqlitehandle.h"
#include "kvzsqlnames.h"

#include <QSqlDriver>
#include <QSqlQuery>
#include <QVariant>
#include <QVector>

#include <sqlite3.h>

namespace {
struct Measure
{
    bool ok = false;
    qint64 longest = 0;
    qint64 total = 0;
};

// The longest value and the sum of all, in one pass over the rows.
QVector<Measure> measure(QSqlDatabase db, const QString& table, const QStringList& columns,
                         const QString& condition)
{
    QStringList parts;
    // Each column adds two results, so column i is read back at 2i and 2i + 1. For the values
    // 'ab', NULL and 'abcde' they are 5 and 7. total answers 0.0 for no rows and cannot overflow
    // as an integer sum would.
    for (const QString& column : columns)
        parts << QStringLiteral("max(length(%1)), total(length(%1))").arg(KVZSqlNames::quoted(column));
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // The condition goes into the statement as SQL text, not as a bound value.
    const QString where = condition.isEmpty() ? QString() : QStringLiteral(" WHERE ") + condition;
    QVector<Measure> measures(columns.size());
    if (!query.exec(QStringLiteral("SELECT %1 FROM %2%3")
                        .arg(parts.join(QLatin1String(", ")), KVZSqlNames::quoted(table), where)) ||
        !query.next())
        return measures;
    for (int i = 0; i < columns.size(); ++i)
        measures[i] = {true, query.value(2 * i).toLongLong(), qint64(query.value(2 * i + 1).toDouble())};
    return measures;
}
} // namespace

QString KVZForeignTextLengths::firstTooLong(QSqlDatabase db, const QString& table, const QStringList& columns,
                                            const QString& condition)
{
    if (columns.isEmpty())
        return QString();
    const QStringList generated = generatedColumnsOf(db, table);
    // Done before measuring, because reading a generated column can make SQLite evaluate an
    // expression stored in the file.
    for (const QString& column : columns) {
        if (generated.contains(column))
            return column;
    }
    QVector<Measure> measures = measure(db, table, columns, condition);
    // One query fills all entries or none, so the first speaks for all; the empty list was ruled
    // out above.
    if (!measures.first().ok) {
        // One column at a time finds the one that cannot be measured.
        for (int i = 0; i < columns.size(); ++i)
            measures[i] = measure(db, table, {columns.at(i)}, condition).first();
    }
    qint64 tableTotal = 0;
    for (int i = 0; i < columns.size(); ++i) {
        // The total runs across the columns, so the one named is where the sum passes the limit,
        // not necessarily the largest. With a limit of 100, totals of 60, 30 and 20 name the
        // third.
        tableTotal += measures.at(i).total;
        if (!measures.at(i).ok || measures.at(i).longest > MaxValueLength || tableTotal > MaxTableLength)
            return columns.at(i);
    }
    return QString();
}

QStringList KVZForeignTextLengths::declared(QSqlDatabase db, const QString& table, bool onlyGenerated)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // hidden 2 and 3: generated, virtual or stored
    query.prepare(QStringLiteral("SELECT name FROM pragma_table_xinfo(:table)") +
                  (onlyGenerated ? QStringLiteral(" WHERE hidden IN (2, 3)") : QString()));
    query.bindValue(QStringLiteral(":table"), table);
    QStringList names;
    // A failed query gives an empty list, the same as a table without matching columns.
    if (query.exec()) {
        while (query.next())
            names << query.value(0).toString();
    }
    return names;
}

QStringList KVZForeignTextLengths::columnsOf(QSqlDatabase db, const QString& table)
{
    return declared(db, table, false);
}

QStringList KVZForeignTextLengths::generatedColumnsOf(QSqlDatabase db, const QString& table)
{
    return declared(db, table, true);
}

void KVZForeignTextLengths::limitValueBytes(QSqlDatabase db, int bytes)
{
    // Without a SQLite handle nothing is set. The limit belongs to this connection, and SQLite
    // lowers a value above its built-in maximum and ignores a negative one.
    if (sqlite3* handle = KVZSqliteHandle::of(db.driver()))
        sqlite3_limit(handle, SQLITE_LIMIT_LENGTH, bytes);
}
