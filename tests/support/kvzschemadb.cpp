#include "kvzschemadb.h"

#include "kvzdocument.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>

namespace KvzTest {

SchemaDatabase::SchemaDatabase(const QString& fileName) : filePath(dir.filePath(fileName))
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), KVZDocument::ConnectionName);
        db.setDatabaseName(filePath);
        if (!db.open()) {
            qWarning() << "cannot open" << filePath << db.lastError().text();
            return;
        }
        *KVZDocument::database() = db;
    }
    const QStringList statements = KVZDocument::schemaStatements();
    valid = !statements.isEmpty();
    for (const QString& statement : statements)
        valid = exec(statement) && valid;
}

SchemaDatabase::~SchemaDatabase()
{
    KVZDocument::database()->close();
    *KVZDocument::database() = QSqlDatabase();
    QSqlDatabase::removeDatabase(KVZDocument::ConnectionName);
}

QSqlDatabase SchemaDatabase::database() const
{
    return *KVZDocument::database();
}

bool SchemaDatabase::exec(const QString& sql, const QVariantList& values) const
{
    QSqlQuery query(database());
    if (!query.prepare(sql)) {
        qWarning() << sql << query.lastError().text();
        return false;
    }
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (!query.exec()) {
        qWarning() << sql << query.lastError().text();
        return false;
    }
    return true;
}

QVariant SchemaDatabase::scalar(const QString& sql, const QVariantList& values) const
{
    QSqlQuery query(database());
    query.prepare(sql);
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (!query.exec() || !query.next())
        return QVariant();
    return query.value(0);
}

} // namespace KvzTest
