/*
 * Removes the triggers stored in an opened database by listing their names and dropping them in
 * one transaction, so that either all listed ones go or none, with rollBack undoing a failed
 * attempt.
 */
#include "kvzforeigndatabase.h"

#include "kvzlog.h"
#include "kvzsqlnames.h"

#include <QSqlQuery>
#include <QStringList>

namespace {
QSqlError rollBack(QSqlQuery& query)
{
    // Read first, so that the answer is the original error and not the outcome of the ROLLBACK.
    const QSqlError error = query.lastError();
    qCWarning(kvzLog) << "stored triggers not dropped:" << error.text();
    QSqlQuery(query).exec(QStringLiteral("ROLLBACK"));
    return error;
}
} // namespace

QSqlError KVZForeignDatabase::disarm(QSqlDatabase db)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT name FROM main.sqlite_master WHERE type = 'trigger'")))
        return query.lastError();
    QStringList names;
    while (query.next())
        names << query.value(0).toString();
    // The finished query releases its read of the schema table, which would otherwise block the
    // drops.
    query.finish();
    if (names.isEmpty())
        return QSqlError();

    // Takes the write lock at once, so a locked file fails before any drop. It also fails inside
    // an open transaction.
    if (!query.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return query.lastError();
    for (const QString& name : qAsConst(names)) {
        if (!query.exec(QStringLiteral("DROP TRIGGER IF EXISTS main.") + KVZSqlNames::quoted(name)))
            return rollBack(query);
    }
    if (!query.exec(QStringLiteral("COMMIT")))
        return rollBack(query);
    for (const QString& name : qAsConst(names))
        qCInfo(kvzLog) << "dropped the trigger" << name << "stored in" << db.databaseName();
    return QSqlError();
}
