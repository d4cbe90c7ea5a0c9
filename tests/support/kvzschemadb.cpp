/*
 * Opens an SQLite file in a temporary folder under the document's connection name and stores the
 * handle in KVZDocument::database(), so test statements and code using that handle share one
 * connection. The free functions work on whatever connection they are given, and the class passes
 * its own to the bound ones. Giving up the connection follows a fixed order: close it, replace the
 * stored handle, then remove the name.
 */
#include "kvzschemadb.h"

#include "kvzdocument.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace KvzTest {
void releaseDocumentConnection(KVZDocument& document)
{
    // Qt wants nothing to use a connection when it is removed by name, so the models go first,
    // then the stored handle, then the name.
    document.destroyModels();
    KVZDocument::database()->close();
    *KVZDocument::database() = QSqlDatabase();
    QSqlDatabase::removeDatabase(KVZDocument::ConnectionName);
}

bool execBound(QSqlDatabase db, const QString& sql, const QVariantList& values)
{
    QSqlQuery query(db);
    query.prepare(sql);
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (query.exec())
        return true;
    qWarning() << "statement failed:" << sql.left(200) << query.lastError().text();
    return false;
}

QVariant scalarBound(QSqlDatabase db, const QString& sql, const QVariantList& values)
{
    QSqlQuery query(db);
    query.prepare(sql);
    for (const QVariant& value : values)
        query.addBindValue(value);
    // A failing statement is not logged here; it gives the same invalid value as an empty result.
    if (query.exec() && query.next())
        return query.value(0);
    return QVariant();
}

QStringList rowTexts(QSqlDatabase db, const QString& sql)
{
    QStringList result;
    QSqlQuery query(db);
    query.exec(sql);
    while (query.next()) {
        // A row of 1, NULL and 'a' becomes "1|NULL|a".
        QStringList values;
        for (int i = 0; i < query.record().count(); ++i)
            values << (query.value(i).isNull() ? QStringLiteral("NULL") : query.value(i).toString());
        result << values.join(QLatin1Char('|'));
    }
    return result;
}

QByteArray tableContent(QSqlDatabase db, const QStringList& skipped)
{
    QByteArray text;
    QSqlQuery tables(db);
    // Sorting tables by name keeps the text independent of the order they were created in.
    tables.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"));
    while (tables.next()) {
        const QString table = tables.value(0).toString();
        if (skipped.contains(table))
            continue;
        QSqlQuery rows(db);
        rows.exec(QStringLiteral("SELECT * FROM \"%1\" ORDER BY 1").arg(table));
        while (rows.next()) {
            // NULL adds the same empty text as an empty string here, unlike in rowTexts().
            for (int i = 0; i < rows.record().count(); ++i)
                text += rows.value(i).toString().toUtf8() + '|';
            text += '\n';
        }
    }
    return text;
}

SchemaDatabase::SchemaDatabase(const QString& fileName, bool createSchema) : filePath(dir.filePath(fileName))
{
    QSqlDatabase connection =
        QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), KVZDocument::ConnectionName);
    connection.setDatabaseName(filePath);
    open = connection.open();
    *KVZDocument::database() = connection;
    // Needs the handle stored above, because exec() reaches the connection through db().
    if (createSchema) {
        for (const QString& statement : KVZDocument::schemaStatements())
            exec(statement);
    }
}

SchemaDatabase::~SchemaDatabase()
{
    // Runs before the member dir is destroyed, which deletes the folder with the database file.
    close();
}

QSqlDatabase SchemaDatabase::db() const
{
    return *KVZDocument::database();
}

bool SchemaDatabase::exec(const QString& sql) const
{
    QSqlQuery query(db());
    if (query.exec(sql))
        return true;
    qWarning() << "statement failed:" << sql << query.lastError().text();
    return false;
}

QVariant SchemaDatabase::scalar(const QString& sql) const
{
    QSqlQuery query(db());
    if (query.exec(sql) && query.next())
        return query.value(0);
    return QVariant();
}

bool SchemaDatabase::exec(const QString& sql, const QVariantList& values) const
{
    return execBound(db(), sql, values);
}

QVariant SchemaDatabase::scalar(const QString& sql, const QVariantList& values) const
{
    return scalarBound(db(), sql, values);
}

void SchemaDatabase::close()
{
    // Lets a test close early: the destructor's call then finds nothing left to do.
    if (!open)
        return;
    KVZDocument::database()->close();
    *KVZDocument::database() = QSqlDatabase();
    QSqlDatabase::removeDatabase(KVZDocument::ConnectionName);
    open = false;
}
} // namespace KvzTest
