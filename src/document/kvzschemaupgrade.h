#pragma once

#include "kvzschemainfo.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>

class KVZDocument;

// Brings the working copy of an older diary file up to the current schema, column by
// column and table by table, deciding every step by a look-up in the table information.
// A file of the current version passes every test without a statement.
class KVZSchemaUpgrade
{
public:
    KVZSchemaUpgrade(KVZDocument& document, QSqlDatabase db, const KVZTablesInfo& tables);

    // Both stages. False ends the open: a failing statement has shown "SQL Error", a
    // missing table has shown nothing; the busy cursor has been restored either way.
    bool run();

    bool structureChanged() const { return changed; }
    bool photoLinksAdded() const { return photoLinks; }
    // Every statement executed, in order (the current layout executes none).
    const QStringList& executed() const { return log; }

private:
    enum Mark
    {
        None = 0,
        Upgraded = 1,
        Structure = 2,
        PhotoLinks = 4
    };

    bool firstStage();
    bool secondStage();

    bool columnStep(const QString& table, const QString& column, const QStringList& statements, int marks);
    bool tableStep(const QString& table, const QStringList& statements, int marks);
    bool guard(const QString& table);
    bool positionStep(const QString& table, int marks);
    bool progressDateStep();
    void setMarks(int marks);

    // Rebuilds, each in one transaction that is rolled back on failure.
    bool rebuildProgress();
    bool convertWorkforce();
    bool rebuildMaterial();
    bool rebuildWorkforceTable(QSqlQuery& insert);

    bool exec(QSqlQuery& query, const QString& statement);
    bool execPrepared(QSqlQuery& query);
    bool fail(const QSqlQuery& query);
    bool failInTransaction(const QSqlQuery& query);

    KVZDocument& doc;
    QSqlDatabase db;
    KVZTablesInfo info;
    QSqlQuery query;
    QStringList log;
    bool changed = false;
    bool photoLinks = false;
};
