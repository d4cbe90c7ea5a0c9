/*
 * Holds the three upgrade steps that need more than an added column: making a date optional,
 * splitting workforce counts into rows of their own, and reshaping the material table. Each
 * rebuilds its table inside one document transaction: copy the rows to a temporary table, drop the
 * old table, create the new one under the same name, copy back, drop the copy. SQL errors leave
 * through failInTransaction(), which rolls back, so callers only pass the false on. Where rows are
 * converted, the member query reads while a second query, insert, writes.
 */
#include "kvzschemaupgrade.h"

#include "kvzdocument.h"
#include "kvzsqlnames.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlRecord>

namespace {
// Old files may hold NULL in a column the current layout declares NOT NULL; such a
// value becomes the empty text so that the file still opens.
QString notNullText(const QVariant& value)
{
    return value.isNull() ? QStringLiteral("") : value.toString();
}

// Uses its own query, so the member query is left alone. A failing statement and one without rows
// both give an empty list.
QStringList singleColumn(QSqlDatabase db, const QString& statement)
{
    QStringList values;
    QSqlQuery q(db);
    if (q.exec(statement)) {
        while (q.next())
            values << q.value(0).toString();
    }
    return values;
}

// The progress table as it is stored, with only its date column made optional.
QString relaxedProgressTable(QSqlDatabase db)
{
    const QStringList sql = singleColumn(
        db, QStringLiteral("SELECT sql FROM sqlite_master WHERE type='table' AND name='entry_progress'"));
    if (sql.isEmpty())
        return QString();
    // The first group demands the start of the text, a bracket or a comma before the name, so
    // recording_date is not taken for date. For example, ",date DATE NOT NULL" becomes ",date
    // DATE", and the groups put the original separators and blanks back. The match is
    // case-sensitive.
    static const QRegularExpression dateColumn(
        QStringLiteral("(^|[(,])(\\s*)date(\\s+)DATE\\s+NOT\\s+NULL\\b"));
    QString relaxed = sql.first();
    // The null string tells rebuildProgress() to leave the table as it is.
    if (!relaxed.contains(dateColumn))
        return QString();
    return relaxed.replace(dateColumn, QStringLiteral("\\1\\2date\\3DATE"));
}

QString quotedColumns(QSqlDatabase db, const QString& table)
{
    QStringList names;
    QSqlQuery q(db);
    if (q.exec(QStringLiteral("PRAGMA table_info(%1)").arg(table))) {
        // Field 1 of a table_info row is the column name.
        while (q.next())
            names << KVZSqlNames::quoted(q.value(1).toString());
    }
    return names.join(QLatin1Char(','));
}

// Joins the distinct types in order: "Maurer", "Helfer", "Maurer" gives "Maurer, Helfer". If the
// first type is empty, the lambda adds no separator before the next one, so the result does not
// begin with a comma.
QString joinedTypes(const QString& type1, const QString& type2, const QString& type3)
{
    QString joined = type1;
    auto append = [&joined](const QString& type) {
        if (!joined.isEmpty())
            joined += QStringLiteral(", ");
        joined += type;
    };
    if (!type2.isEmpty() && type2 != type1)
        append(type2);
    if (!type3.isEmpty() && type3 != type1 && type3 != type2)
        append(type3);
    return joined;
}
} // namespace

// Replays the stored CREATE statement with the date made optional, so the other columns, defaults
// and constraints of this particular file survive. The definitions have to be read before the
// DROP, which removes the table and its indexes from sqlite_master.
bool KVZSchemaUpgrade::rebuildProgress()
{
    const QString create = relaxedProgressTable(db);
    const QString columns = quotedColumns(db, QStringLiteral("entry_progress"));
    if (create.isEmpty() || columns.isEmpty())
        return true; // nothing we can safely rebuild; the table stays as it is
    // Indexes that SQLite makes itself for PRIMARY KEY or UNIQUE have a NULL sql and come back
    // with the CREATE TABLE.
    const QStringList indexes = singleColumn(
        db, QStringLiteral(
                "SELECT sql FROM sqlite_master WHERE type='index' AND tbl_name='entry_progress' AND sql "
                "IS NOT NULL"));

    doc.beginTransaction();
    // The column list is spelled out on both sides, so the copy does not depend on column order.
    // The indexes are appended last, when the DROP has freed their names.
    QStringList statements = {
        QStringLiteral("CREATE TEMPORARY TABLE entry_progress_backup AS SELECT * FROM entry_progress;"),
        QStringLiteral("DROP TABLE entry_progress;"), create,
        QStringLiteral("INSERT INTO entry_progress (%1) SELECT %1 FROM entry_progress_backup;").arg(columns),
        QStringLiteral("DROP TABLE entry_progress_backup;")};
    statements << indexes;
    for (const QString& statement : qAsConst(statements)) {
        if (!exec(query, statement))
            return failInTransaction(query);
    }
    doc.endTransaction();
    return true;
}

// Gives each used count/type pair of an old entry_workforce row its own row in
// entry_time_recording, then lets rebuildWorkforceTable() replace the three pairs by one sum. Both
// happen in one transaction, since the second step deletes the counts that the first one reads.
bool KVZSchemaUpgrade::convertWorkforce()
{
    // Only the old workforce layout can be converted; a current one has lost its table.
    if (!KVZSchemaInfo::hasColumn(info, "entry_workforce", "count1"))
        return guard("entry_time_recording");
    doc.beginTransaction();
    if (!exec(query, QStringLiteral(
                         "CREATE TABLE entry_time_recording(id INTEGER NOT NULL PRIMARY KEY,entry_id "
                         "INTEGER NOT NULL,workforce_id INTEGER NOT NULL,person_count INTEGER,person_type "
                         "TEXT NOT NULL,time_from TIME,time_to TIME,breaks INTEGER,hours REAL);")))
        return failInTransaction(query);
    QSqlQuery insert(db);

    query.prepare(QStringLiteral(
        "SELECT id, entry_id, count1, type1, count2, type2, count3, type3 FROM entry_workforce"));
    if (!execPrepared(query))
        return failInTransaction(query);
    const QSqlRecord record = query.record();
    const int idColumn = record.indexOf(QStringLiteral("id"));
    const int entryColumn = record.indexOf(QStringLiteral("entry_id"));
    int countColumns[3], typeColumns[3];
    // Index 0 to 2 stands for count1/type1 to count3/type3.
    for (int pair = 0; pair < 3; ++pair) {
        countColumns[pair] = record.indexOf(QStringLiteral("count%1").arg(pair + 1));
        typeColumns[pair] = record.indexOf(QStringLiteral("type%1").arg(pair + 1));
    }

    insert.prepare(QStringLiteral(
        "INSERT INTO entry_time_recording (id, entry_id, workforce_id, person_count, "
        "person_type) \t\t\t\t\t\t    VALUES (:id, :entry_id, :workforce_id, :count, :type);"));
    // New ids run from 1 without gaps. If workforce row 5 has count 2 with "Maurer", an unused
    // second pair, and count 0 with "Helfer", it yields ids 1 and 2, both with workforce_id 5, and
    // with counts 2 and 0.
    int counter = 0;
    while (query.next()) {
        for (int pair = 0; pair < 3; ++pair) {
            const int count = query.value(countColumns[pair]).toInt();
            const QString type = notNullText(query.value(typeColumns[pair]));
            // A pair is dropped only when it has neither a positive count nor a type. A NULL count
            // reads as 0.
            if (count <= 0 && type.isEmpty())
                continue;
            insert.bindValue(QStringLiteral(":id"), ++counter);
            insert.bindValue(QStringLiteral(":entry_id"), query.value(entryColumn).toInt());
            insert.bindValue(QStringLiteral(":workforce_id"), query.value(idColumn).toInt());
            insert.bindValue(QStringLiteral(":count"), count);
            insert.bindValue(QStringLiteral(":type"), type);
            if (!execPrepared(insert))
                return failInTransaction(insert);
        }
    }
    query.finish();

    // Stores the last id given out, 2 in the example above, or 0 if no pair was used.
    insert.prepare(
        QStringLiteral("INSERT INTO id_generator (id_table, id_counter)\tVALUES (:tablename, :id);"));
    insert.bindValue(QStringLiteral(":tablename"), QStringLiteral("entry_time_recording"));
    insert.bindValue(QStringLiteral(":id"), counter);
    if (!execPrepared(insert))
        return failInTransaction(insert);

    // rebuildWorkforceTable() has already rolled back and shown the error, so no second rollback
    // may follow here.
    if (!rebuildWorkforceTable(insert))
        return false;
    doc.endTransaction();
    setMarks(Upgraded);
    return true;
}

// Runs inside the transaction of convertWorkforce() and leaves the commit to it. The caller's
// insert query is reused with a new statement, so the caller must be done with its own.
bool KVZSchemaUpgrade::rebuildWorkforceTable(QSqlQuery& insert)
{
    if (!exec(query,
              QStringLiteral(
                  "CREATE TEMPORARY TABLE entry_workforce_backup(id INTEGER NOT NULL PRIMARY "
                  "KEY,entry_id INTEGER NOT NULL,company_id INTEGER,comment TEXT NOT NULL,person_count "
                  "INTEGER NOT NULL,person_type  TEXT NOT NULL,man_hours REAL);")))
        return failInTransaction(query);
    query.prepare(QStringLiteral("SELECT * FROM entry_workforce"));
    if (!execPrepared(query))
        return failInTransaction(query);
    const QSqlRecord record = query.record();
    // Columns are found by name because SELECT * follows the column order of the file at hand. A
    // name the file lacks gives -1, and value(-1) is an invalid QVariant that toInt() turns into
    // 0.
    auto column = [&record](const char* name) { return record.indexOf(QLatin1String(name)); };
    const int id = column("id"), entry = column("entry_id"), company = column("company_id"),
              comment = column("comment");
    const int count1 = column("count1"), count2 = column("count2"), count3 = column("count3");
    const int type1 = column("type1"), type2 = column("type2"), type3 = column("type3");

    insert.prepare(
        QStringLiteral("INSERT INTO entry_workforce_backup (id, entry_id, company_id, comment, "
                       "person_count, person_type) VALUES (:id, :entry_id, :company_id, :comment, :count, "
                       ":type);"));
    while (query.next()) {
        insert.bindValue(QStringLiteral(":id"), query.value(id).toInt());
        insert.bindValue(QStringLiteral(":entry_id"), query.value(entry).toInt());
        insert.bindValue(QStringLiteral(":company_id"), query.value(company).toInt());
        insert.bindValue(QStringLiteral(":comment"), notNullText(query.value(comment)));
        // Counts 2, 0 and 1 are stored as person_count 3. man_hours is not part of the INSERT and
        // stays NULL.
        insert.bindValue(QStringLiteral(":count"), query.value(count1).toInt() + query.value(count2).toInt() +
                                                       query.value(count3).toInt());
        insert.bindValue(QStringLiteral(":type"),
                         joinedTypes(notNullText(query.value(type1)), notNullText(query.value(type2)),
                                     notNullText(query.value(type3))));
        if (!execPrepared(insert))
            return failInTransaction(insert);
    }
    // Ends the read of entry_workforce, since SQLite refuses to drop a table that a statement is
    // still reading.
    query.finish();

    // The copy back uses SELECT * and matches by position, so the backup and the new table must
    // list their columns in the same order.
    for (const QString& statement :
         {QStringLiteral("DROP TABLE entry_workforce;"),
          QStringLiteral(
              "CREATE TABLE entry_workforce(id INTEGER NOT NULL PRIMARY KEY,entry_id INTEGER NOT "
              "NULL,company_id INTEGER,comment TEXT NOT NULL,person_count INTEGER NOT NULL,person_type  "
              "TEXT NOT NULL,man_hours REAL);"),
          QStringLiteral("INSERT INTO entry_workforce SELECT * FROM entry_workforce_backup;"),
          QStringLiteral("DROP TABLE entry_workforce_backup;")}) {
        if (!exec(query, statement))
            return failInTransaction(query);
    }
    return true;
}

// Adds quantity and unit, which stay NULL for old rows, and folds the two _ok flags into the texts
// beside them. The new table has no pos; secondStage() adds it afterwards.
bool KVZSchemaUpgrade::rebuildMaterial()
{
    QSqlQuery insert(db);
    doc.beginTransaction();
    if (!exec(query, QStringLiteral(
                         "CREATE TEMPORARY TABLE entry_constructionmaterial_backup(id INTEGER NOT NULL "
                         "PRIMARY KEY,entry_id INTEGER NOT NULL,material TEXT NOT NULL,quantity REAL,unit "
                         "TEXT,process TEXT NOT NULL,company_id INTEGER,material_temperature INTEGER NOT "
                         "NULL,conditions TEXT NOT NULL,workflow TEXT NOT NULL,note TEXT NOT NULL,document "
                         "TEXT);")))
        return failInTransaction(query);
    query.prepare(QStringLiteral("SELECT * FROM entry_constructionmaterial"));
    if (!execPrepared(query))
        return failInTransaction(query);
    const QSqlRecord record = query.record();
    auto column = [&record](const char* name) { return record.indexOf(QLatin1String(name)); };
    // The document column can be relied on here because firstStage() adds it where it was absent.
    const int id = column("id"), entry = column("entry_id"), material = column("material"),
              process = column("process"), company = column("company_id"),
              temperature = column("material_temperature"), conditions = column("conditions"),
              conditionsOk = column("conditions_ok"), workflow = column("workflow"),
              workflowOk = column("workflow_ok"), note = column("note"), document = column("document");

    insert.prepare(QStringLiteral(
        "INSERT INTO entry_constructionmaterial_backup (id, entry_id, material, process, company_id, "
        "material_temperature, conditions, workflow, note, document) VALUES (:id, :entry_id, :material, "
        ":process, "
        ":company_id, :material_temperature, :conditions, :workflow, :note, :document);"));
    const QString okPrefix = QStringLiteral("OK, ");
    while (query.next()) {
        QString conditionsText = notNullText(query.value(conditions));
        QString workflowText = notNullText(query.value(workflow));
        // The text "trocken" with conditions_ok 1 becomes "OK, trocken"; with 0 or NULL it stays
        // "trocken".
        if (query.value(conditionsOk).toBool())
            conditionsText.prepend(okPrefix);
        if (query.value(workflowOk).toBool())
            workflowText.prepend(okPrefix);
        const QVariant documentValue = query.value(document);
        insert.bindValue(QStringLiteral(":id"), query.value(id).toInt());
        insert.bindValue(QStringLiteral(":entry_id"), query.value(entry).toInt());
        insert.bindValue(QStringLiteral(":material"), notNullText(query.value(material)));
        insert.bindValue(QStringLiteral(":process"), notNullText(query.value(process)));
        insert.bindValue(QStringLiteral(":company_id"), query.value(company).toInt());
        // The new column is NOT NULL, and toInt() turns an old NULL into 0.
        insert.bindValue(QStringLiteral(":material_temperature"), query.value(temperature).toInt());
        insert.bindValue(QStringLiteral(":conditions"), conditionsText);
        insert.bindValue(QStringLiteral(":workflow"), workflowText);
        insert.bindValue(QStringLiteral(":note"), notNullText(query.value(note)));
        // Unlike the NOT NULL texts, a missing document stays NULL: QVariant(QVariant::String) is
        // a null value of type string.
        insert.bindValue(QStringLiteral(":document"), documentValue.isNull()
                                                          ? QVariant(QVariant::String)
                                                          : QVariant(documentValue.toString()));
        if (!execPrepared(insert))
            return failInTransaction(insert);
    }
    query.finish();

    // The same positional copy as in rebuildWorkforceTable(): all twelve columns must keep the
    // order of the backup table.
    for (const QString& statement :
         {QStringLiteral("DROP TABLE entry_constructionmaterial;"),
          QStringLiteral(
              "CREATE TABLE entry_constructionmaterial(id INTEGER NOT NULL PRIMARY KEY,entry_id INTEGER NOT "
              "NULL,material TEXT NOT NULL,quantity REAL,unit TEXT,process TEXT NOT NULL,company_id "
              "INTEGER,material_temperature INTEGER NOT NULL,conditions TEXT NOT NULL,workflow TEXT NOT "
              "NULL,note TEXT NOT NULL,document TEXT);"),
          QStringLiteral(
              "INSERT INTO entry_constructionmaterial SELECT * FROM entry_constructionmaterial_backup;"),
          QStringLiteral("DROP TABLE entry_constructionmaterial_backup;")}) {
        if (!exec(query, statement))
            return failInTransaction(query);
    }
    doc.endTransaction();
    // Set only after the transaction has ended, so a rebuild that was rolled back leaves no mark.
    setMarks(Upgraded);
    return true;
}
