/*
 * Turns the CREATE TABLE texts that SQLite keeps in sqlite_master into a nested map and answers
 * questions about tables and columns from that map alone. readTables() passes each stored
 * statement through readFields(). The look-ups never touch the database, so a map goes stale once
 * the schema changes.
 */
#include "kvzschemainfo.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QVariant>

KVZTablesInfo KVZSchemaInfo::readTables(QSqlDatabase db)
{
    KVZTablesInfo tables;
    QSqlQuery query(db);
    query.prepare(QStringLiteral("SELECT name,sql FROM sqlite_master WHERE type=:type"));
    query.bindValue(QStringLiteral(":type"), QStringLiteral("table"));
    // A failed query gives the same empty map as a database without tables.
    if (!query.exec())
        return tables;
    const int nameColumn = query.record().indexOf(QStringLiteral("name"));
    const int sqlColumn = query.record().indexOf(QStringLiteral("sql"));
    while (query.next())
        tables.insert(query.value(nameColumn).toString(), readFields(query.value(sqlColumn).toString()));
    return tables;
}

QHash<QString, QString> KVZSchemaInfo::readFields(const QString& createStatement)
{
    const int open = createStatement.indexOf(QLatin1Char('('));
    const int close = createStatement.lastIndexOf(QLatin1Char(')'));
    const int begin = open < 0 ? 0 : open + 1;
    const int end = close < 0 ? createStatement.size() : close;
    const QString body = createStatement.mid(begin, qMax(0, end - begin)).simplified();

    QHash<QString, QString> fields;
    const QStringList pieces = body.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString& raw : pieces) {
        // The first blank parts the name from its declaration: "id INTEGER NOT NULL" is stored as
        // id -> "INTEGER NOT NULL".
        const QString piece = raw.trimmed();
        const int blank = piece.indexOf(QLatin1Char(' '));
        if (blank < 0)
            continue;
        fields.insert(piece.left(blank).trimmed(), piece.mid(blank + 1).trimmed());
    }
    return fields;
}

bool KVZSchemaInfo::hasTable(const KVZTablesInfo& info, const QString& table)
{
    return info.contains(table);
}

bool KVZSchemaInfo::hasColumn(const KVZTablesInfo& info, const QString& table, const QString& column)
{
    return info.value(table).contains(column);
}

QString KVZSchemaInfo::declaredType(const KVZTablesInfo& info, const QString& table, const QString& column)
{
    // An unknown table or column yields a null string here, not an error.
    return info.value(table).value(column);
}
