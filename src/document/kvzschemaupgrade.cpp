/*
 * Upgrades an older diary database by comparing a table map with the wanted layout and running
 * ALTER, UPDATE or CREATE where something is absent. run() goes through firstStage() and then
 * secondStage(), which builds on the tables the first one adds or converts. The map is a snapshot:
 * apart from one re-read in progressDateStep() it does not learn of steps already taken, and the
 * order of the steps allows for that. A step that fails returns false, which ends the chain; a
 * step that changed something records it through setMarks().
 */
#include "kvzschemaupgrade.h"

#include "ckzshared.h"
#include "kvzdocument.h"
#include "kvzmessagebox.h"

#include <QSqlError>

namespace {
// SQLite accepts ADD COLUMN with NOT NULL only together with a non-null default, so existing rows
// hold 0 until SetPos gives them their position.
const QString AddPos = QStringLiteral("ALTER TABLE %1 ADD COLUMN pos INTEGER NOT NULL DEFAULT 0;");
const QString SetPos = QStringLiteral("UPDATE %1 SET pos=id;");
} // namespace

KVZSchemaUpgrade::KVZSchemaUpgrade(KVZDocument& document, QSqlDatabase database, const KVZTablesInfo& tables)
    : doc(document), db(database), info(tables), query(database)
{
}

bool KVZSchemaUpgrade::run()
{
    return firstStage() && secondStage();
}

bool KVZSchemaUpgrade::firstStage()
{
    const int up = Upgraded;
    if (!columnStep("entry_photo", "company_id", {"ALTER TABLE entry_photo ADD company_id INTEGER"}, up) ||
        !columnStep("entry_scheduleddelivery", "document",
                    {"ALTER TABLE entry_scheduleddelivery ADD document TEXT"}, up))
        return false;
    for (const char* column : {"projectnumber", "projectaddress", "projectdescription"}) {
        if (!columnStep("kvz", column, {QStringLiteral("ALTER TABLE kvz ADD %1 TEXT").arg(column)}, up))
            return false;
    }
    for (const char* column : {"show_projectname", "show_projectnumber", "show_headleft", "show_headcenter",
                               "show_headright", "show_footerleft", "show_footercenter", "show_footerright",
                               "show_projectaddress", "show_projectdescription"}) {
        if (!columnStep("kvz", column,
                        {QStringLiteral("ALTER TABLE kvz ADD %1 INTEGER NOT NULL DEFAULT 0").arg(column)},
                        up))
            return false;
    }
    for (const char* column : {"show_address1", "show_address2", "show_address3"}) {
        if (!columnStep("kvz", column,
                        {QStringLiteral("ALTER TABLE kvz ADD %1 INTEGER DEFAULT 0").arg(column)}, up))
            return false;
    }
    // Unlike the show_ flags above, these columns start at -1 in existing rows.
    for (const char* column : {"address1", "address2", "address3"}) {
        if (!columnStep("kvz", column,
                        {QStringLiteral("ALTER TABLE kvz ADD %1 INTEGER DEFAULT -1").arg(column)}, up))
            return false;
    }
    for (const char* column : {"logo2_image_id", "logo2_align"}) {
        if (!columnStep(
                "kvz", column,
                {QStringLiteral("ALTER TABLE kvz ADD COLUMN %1 INTEGER NOT NULL DEFAULT 0;").arg(column)},
                up))
            return false;
    }
    // guard() comes before the column test because hasColumn() is also false for a missing table.
    // Without it the ALTER would run and end in an SQL error instead of a message naming the
    // table.
    if (!guard("entry_constructionmaterial") ||
        !columnStep("entry_constructionmaterial", "document",
                    {"ALTER TABLE entry_constructionmaterial ADD COLUMN document TEXT;"}, up) ||
        !guard("entry_constructionmeasure") ||
        !columnStep("entry_constructionmeasure", "location",
                    {"ALTER TABLE entry_constructionmeasure ADD COLUMN location TEXT;"}, up) ||
        !columnStep("entry_constructionmeasure", "kks",
                    {"ALTER TABLE entry_constructionmeasure ADD COLUMN kks TEXT;"}, up) ||
        !guard("entry_progress") || !progressDateStep())
        return false;
    if (!tableStep("external_entry_number",
                   {"CREATE TABLE external_entry_number(number TEXT NOT NULL,filepath TEXT NOT NULL);"},
                   up) ||
        !columnStep("entry", "notice", {"ALTER TABLE entry ADD notice TEXT"}, up) ||
        !columnStep("entry", "print_notice",
                    {"ALTER TABLE entry ADD print_notice INTEGER NOT NULL DEFAULT 1;"}, up) ||
        !columnStep("entry", "print_telephone_notice",
                    {"ALTER TABLE entry ADD print_telephone_notice INTEGER NOT NULL DEFAULT 1;"}, up) ||
        !tableStep(
            "entry_telephone_notice",
            {"CREATE TABLE entry_telephone_notice(id INTEGER NOT NULL PRIMARY KEY,entry_id INTEGER NOT "
             "NULL,description TEXT NOT NULL,company_id INTEGER,time TIME NOT NULL);"},
            up) ||
        !tableStep("entry_concern",
                   {"CREATE TABLE entry_concern(id INTEGER NOT NULL PRIMARY KEY,entry_id INTEGER NOT "
                    "NULL,description TEXT NOT NULL,company_id INTEGER);"},
                   up))
        return false;
    // A missing entry_time_recording means that the counts still sit in entry_workforce, or that
    // the table was lost; convertWorkforce() tells the two apart.
    if (!KVZSchemaInfo::hasTable(info, "entry_time_recording"))
        return convertWorkforce();
    return true;
}

bool KVZSchemaUpgrade::secondStage()
{
    // Must follow convertWorkforce(), which recreates entry_workforce without pos. The snapshot
    // predates that, so a file whose old table had no pos still gets the column here.
    if (!positionStep("entry_workforce", Upgraded))
        return false;
    // The rebuild creates entry_constructionmaterial without pos, so it has to come before the
    // positionStep() loop below.
    if (!KVZSchemaInfo::hasColumn(info, "entry_constructionmaterial", "quantity") && !rebuildMaterial())
        return false;
    if (!tableStep(
            "entry_equipment",
            {"CREATE TABLE entry_equipment(id INTEGER NOT NULL PRIMARY KEY,entry_id INTEGER NOT "
             "NULL,equipment "
             "TEXT NOT NULL,operating_zone TEXT NOT NULL,company_id INTEGER,entry_time TIME,exit_time "
             "TIME,operating_time INTEGER,downtime INTEGER,downtime_reasons TEXT NOT NULL,comment TEXT NOT "
             "NULL);"},
            Upgraded))
        return false;
    if (!columnStep("entry_progress", "roomname",
                    {"ALTER TABLE entry_progress ADD COLUMN roomname TEXT NOT NULL DEFAULT \"\";"},
                    Structure) ||
        !columnStep("entry_progress", "roombook_number",
                    {"ALTER TABLE entry_progress ADD COLUMN roombook_number TEXT NOT NULL DEFAULT \"\";"},
                    Structure))
        return false;
    // Some of these tables may have just been created. The snapshot does not hold them, so the
    // column test fails and pos is added, which fits because their CREATE statements leave it out.
    for (const char* table :
         {"company", "entry_attendee", "entry_progress", "entry_task", "entry_constructionmeasure",
          "entry_constructionmaterial", "entry_scheduleddelivery", "entry_telephone_notice", "entry_concern",
          "entry_equipment", "entry_time_recording"}) {
        if (!positionStep(table, Structure))
            return false;
    }
    // 1 | 2 | 4 = 7: adding relation_id or image_cnt sets all three marks. The later steps pass
    // None, so their statements are logged but leave no mark.
    const int links = Upgraded | Structure | PhotoLinks;
    return columnStep("entry_photo", "relation_id", {"ALTER TABLE entry_photo ADD relation_id INTEGER"},
                      links) &&
           columnStep("entry_progress", "image_cnt", {"ALTER TABLE entry_progress ADD image_cnt INTEGER"},
                      links) &&
           columnStep("entry", "progress_audio_id",
                      {"ALTER TABLE entry ADD COLUMN progress_audio_id INTEGER;"}, None) &&
           tableStep(
               "audio",
               {"CREATE TABLE audio(id INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT,recording BLOB NOT "
                "NULL,recording_date DATE NOT NULL,recording_time TIME NOT NULL,recording_status INTEGER NOT "
                "NULL DEFAULT 0);"},
               None) &&
           columnStep("entry", "user_id",
                      {"ALTER TABLE entry ADD COLUMN user_id TEXT;",
                       "ALTER TABLE entry ADD COLUMN creation_date DATETIME;",
                       "ALTER TABLE entry ADD COLUMN exported_by_app INTEGER DEFAULT 0;"},
                      None) &&
           columnStep("entry", "import_version", {"ALTER TABLE entry ADD COLUMN import_version DATETIME;"},
                      None);
}

// Runs the statements only when the snapshot lacks the column and stops at the first that fails.
// The marks are set after the last one has succeeded, so a column already present leaves neither a
// mark nor a log entry.
bool KVZSchemaUpgrade::columnStep(const QString& table, const QString& column, const QStringList& statements,
                                  int marks)
{
    if (KVZSchemaInfo::hasColumn(info, table, column))
        return true;
    for (const QString& statement : statements) {
        if (!exec(query, statement))
            return fail(query);
    }
    setMarks(marks);
    return true;
}

bool KVZSchemaUpgrade::tableStep(const QString& table, const QStringList& statements, int marks)
{
    if (KVZSchemaInfo::hasTable(info, table))
        return true;
    for (const QString& statement : statements) {
        if (!exec(query, statement))
            return fail(query);
    }
    setMarks(marks);
    return true;
}

// Existing rows get pos = id, so ids 3 and 7 become positions 3 and 7 and keep their order. The
// ALTER must come first, as the UPDATE writes the new column.
bool KVZSchemaUpgrade::positionStep(const QString& table, int marks)
{
    return columnStep(table, "pos", {AddPos.arg(table), SetPos.arg(table)}, marks);
}

bool KVZSchemaUpgrade::guard(const QString& table)
{
    if (KVZSchemaInfo::hasTable(info, table))
        return true;
    CKzShared::restore_cursor();
    KVZMessageBox::warning(nullptr, QObject::tr("Datenbankfehler"),
                           QObject::tr("Tabelle %1 fehlt").arg(table));
    return false;
}

bool KVZSchemaUpgrade::progressDateStep()
{
    // Without a date column, one is added that allows NULL, and no rebuild is needed.
    if (!KVZSchemaInfo::hasColumn(info, "entry_progress", "date"))
        return columnStep("entry_progress", "date", {"ALTER TABLE entry_progress ADD COLUMN date DATE;"},
                          Upgraded);
    // Reads the schema again, so the map now also holds the columns added so far. The comparison
    // takes the whole declaration: "DATE" or "DATE NOT NULL DEFAULT 0" leaves the table alone.
    info = KVZSchemaInfo::readTables(db);
    if (KVZSchemaInfo::declaredType(info, "entry_progress", "date") != QLatin1String("DATE NOT NULL"))
        return true;
    if (!rebuildProgress())
        return false;
    setMarks(Upgraded);
    return true;
}

// Marks are only ever switched on. Upgraded goes straight to the document; the other two stay here
// for structureChanged() and photoLinksAdded().
void KVZSchemaUpgrade::setMarks(int marks)
{
    if (marks & Upgraded)
        doc.upgradedFromOlderVersion = true;
    if (marks & Structure)
        changed = true;
    if (marks & PhotoLinks)
        photoLinks = true;
}

// The statement is logged before it runs, so a failing one is the last entry of executed().
// Success is read from lastError().
bool KVZSchemaUpgrade::exec(QSqlQuery& q, const QString& statement)
{
    log << statement;
    q.exec(statement);
    return q.lastError().type() == QSqlError::NoError;
}

// Prepared reads and row inserts go through here and stay out of the log.
bool KVZSchemaUpgrade::execPrepared(QSqlQuery& q)
{
    q.exec();
    return q.lastError().type() == QSqlError::NoError;
}

bool KVZSchemaUpgrade::fail(const QSqlQuery& failed)
{
    KVZMessageBox::warning(nullptr, QStringLiteral("SQL Error"), failed.lastError().text());
    CKzShared::restore_cursor();
    return false;
}

bool KVZSchemaUpgrade::failInTransaction(const QSqlQuery& failed)
{
    // The text is copied first because the failed query may be the member query itself, and
    // finish() can clear its error. finish() matters when an insert fails inside a loop: query is
    // then still reading the old table and has to let go of it before the rollback.
    const QString text = failed.lastError().text();
    query.finish();
    // Nothing of a rebuild may stay behind half done.
    doc.rollbackTransaction();
    KVZMessageBox::warning(nullptr, QStringLiteral("SQL Error"), text);
    CKzShared::restore_cursor();
    return false;
}
