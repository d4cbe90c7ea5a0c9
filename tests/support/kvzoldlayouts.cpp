/*
 * Prepares diary databases for tests: lists of SQL statements describe a layout, and helpers run
 * such lists on a file or read back a value or the column names. The file helpers go through
 * onFile, which opens a connection of its own, does the work and removes the connection again. The
 * statement builders only return text, which a caller passes on to writeDiaryFile or execOnFile.
 * The results of columnsOf and currentColumns can be compared to see whether a file has the
 * present tables and columns.
 */
#include "kvzoldlayouts.h"

#include "kvzdocument.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace KvzTest {
namespace {
// Each element is one whole statement. Neighbouring literals without a comma are joined into one
// string, so a comma may stand only at a statement's end: execAll gives each element to one
// exec(), and the SQLite driver runs a single statement per call.
const char* const OldestLayout[] = {
    "CREATE TABLE id_generator (id_table TEXT PRIMARY KEY, id_counter INTEGER NOT NULL)",
    "CREATE TABLE meta (key TEXT PRIMARY KEY, value TEXT NOT NULL)",
    "CREATE TABLE image (id INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, image BLOB NOT NULL, image_ct TEXT "
    "NOT "
    "NULL, image_width INT NOT NULL, image_height INT NOT NULL, thumbnail BLOB NOT NULL, thumbnail_ct TEXT "
    "NOT NULL, "
    "thumbnail_width INT NOT NULL, thumbnail_height INT NOT NULL)",
    "CREATE TABLE kvz (id INTEGER NOT NULL PRIMARY KEY, name VARCHAR (64) NOT NULL, logo_image_id INTEGER, "
    "logo_align INTEGER NOT NULL, headline_left TEXT NOT NULL, headline_center TEXT NOT NULL, headline_right "
    "TEXT NOT "
    "NULL, footer_left TEXT NOT NULL, footer_center TEXT NOT NULL, footer_right TEXT NOT NULL, createdate "
    "DATETIME "
    "NOT NULL, entrycounter INTEGER NOT NULL, email_subject TEXT NOT NULL, email_body TEXT NOT NULL, "
    "display_empty_categories INTEGER NOT NULL)",
    "CREATE TABLE company (id INTEGER NOT NULL PRIMARY KEY, category INTEGER NOT NULL, type VARCHAR (64) NOT "
    "NULL, "
    "firstname VARCHAR (64) NOT NULL, lastname VARCHAR (64) NOT NULL, company VARCHAR (128) NOT NULL, street "
    "VARCHAR "
    "(128) NOT NULL, plz VARCHAR (16) NOT NULL, city VARCHAR (64) NOT NULL, telephone VARCHAR (64) NOT NULL, "
    "telefax "
    "VARCHAR (64) NOT NULL, mobile VARCHAR (64) NOT NULL, email VARCHAR (128) NOT NULL)",
    "CREATE TABLE entry (id INTEGER NOT NULL PRIMARY KEY, locked INTEGER NOT NULL, persistent_document BLOB, "
    "persistent_document_ct TEXT, number TEXT NOT NULL, inspection_date DATE NOT NULL, inspection_time_from "
    "TIME NOT "
    "NULL, inspection_time_to TIME NOT NULL, env_time TIME NOT NULL, env_weather1 TEXT NOT NULL, "
    "env_weather2 TEXT NOT "
    "NULL, env_weather3 TEXT NOT NULL, env_temperature TEXT NOT NULL, env_humidity TEXT NOT NULL, progress "
    "TEXT NOT "
    "NULL, deficiencies TEXT NOT NULL, tests TEXT, interventions TEXT, special_incidents TEXT, "
    "construction_material_sample INTEGER NOT NULL)",
    "CREATE TABLE entry_attendee (id INTEGER NOT NULL PRIMARY KEY, entry_id INTEGER NOT NULL, company_id "
    "INTEGER, "
    "comment TEXT NOT NULL)",
    "CREATE TABLE entry_workforce (id INTEGER NOT NULL PRIMARY KEY, entry_id INTEGER NOT NULL, company_id "
    "INTEGER, "
    "comment TEXT, count1 INTEGER, type1 TEXT, count2 INTEGER, type2 TEXT, count3 INTEGER, type3 TEXT)",
    "CREATE TABLE entry_progress (id INTEGER NOT NULL PRIMARY KEY, entry_id INTEGER NOT NULL, type INTEGER "
    "NOT NULL, "
    "description TEXT NOT NULL, company_id INTEGER, date DATE NOT NULL)",
    "CREATE TABLE entry_photo (id INTEGER NOT NULL PRIMARY KEY, entry_id INTEGER NOT NULL, pos INTEGER NOT "
    "NULL, "
    "type INTEGER NOT NULL, photo_image_id INTEGER, caption TEXT NOT NULL, comment TEXT NOT NULL, date DATE "
    "NOT NULL)",
    "CREATE TABLE entry_task (id INTEGER NOT NULL PRIMARY KEY, entry_id INTEGER NOT NULL, type INTEGER NOT "
    "NULL, "
    "description TEXT NOT NULL, company_id INTEGER)",
    "CREATE TABLE entry_constructionmeasure (id INTEGER NOT NULL PRIMARY KEY, entry_id INTEGER NOT NULL, "
    "description "
    "TEXT NOT NULL, timefrom TIME NOT NULL, timeto TIME NOT NULL, company_id INTEGER)",
    "CREATE TABLE entry_constructionmaterial (id INTEGER NOT NULL PRIMARY KEY, entry_id INTEGER NOT NULL, "
    "material "
    "TEXT, process TEXT, company_id INTEGER, material_temperature INTEGER, conditions TEXT, conditions_ok "
    "INTEGER, "
    "workflow TEXT, workflow_ok INTEGER, note TEXT)",
    "CREATE TABLE entry_scheduleddelivery (id INTEGER NOT NULL PRIMARY KEY, entry_id INTEGER NOT NULL, "
    "deliverynumber "
    "TEXT NOT NULL, deliveryindex TEXT NOT NULL, deliverydate DATE NOT NULL, company_id INTEGER, comment "
    "TEXT NOT "
    "NULL)",
    "CREATE TABLE addresslist (id INTEGER NOT NULL PRIMARY KEY, name TEXT NOT NULL)",
    "CREATE TABLE addresslist_item (id INTEGER NOT NULL PRIMARY KEY, addresslist_id INTEGER NOT NULL, active "
    "INTEGER "
    "NOT NULL, bcc INTEGER NOT NULL, type VARCHAR (64) NOT NULL, lastname VARCHAR (64) NOT NULL, company "
    "VARCHAR "
    "(128) NOT NULL, email VARCHAR (128) NOT NULL)",
};

// Stops at the first statement that fails. No transaction is opened here, so the statements before
// it stay applied unless the list itself began one.
bool execAll(QSqlDatabase db, const QStringList& statements)
{
    QSqlQuery query(db);
    for (const QString& statement : statements) {
        if (!query.exec(statement)) {
            qWarning() << "statement failed:" << statement << query.lastError().text();
            return false;
        }
    }
    return true;
}

// Runs work on a temporary connection and returns its result. The connection name is fixed, so
// work must not call another helper built on onFile: adding a name again replaces the connection
// registered under it.
template <typename Work> auto onFile(const QString& path, Work work)
{
    const QString name = QStringLiteral("KVZTEST_FILE");
    // Value-initialised, so a file that cannot be opened yields false or an invalid QVariant.
    decltype(work(QSqlDatabase())) result{};
    {
        // This handle must go out of scope before removeDatabase below, as Qt warns when a
        // connection is removed while in use. For the same reason work must not keep a query or
        // hand one back.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (db.open())
            result = work(db);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return result;
}
} // namespace

QStringList oldestLayout()
{
    QStringList statements;
    for (const char* statement : OldestLayout)
        statements << QString::fromLatin1(statement);
    return statements;
}

QStringList layoutWithoutWorkforcePos()
{
    QStringList statements = KVZDocument::schemaStatements();
    for (QString& statement : statements) {
        // The space after the name leaves tables whose names merely begin alike untouched. The
        // column must be written exactly as searched for, last and indented by four spaces; the
        // comma before it goes too, so the list still closes properly. Without that text the
        // statement stays unchanged.
        if (statement.startsWith(QLatin1String("CREATE TABLE entry_workforce ")))
            statement.replace(QStringLiteral(",\n    pos INTEGER NOT NULL\n"), QStringLiteral("\n"));
    }
    return statements;
}

bool writeDiaryFile(const QString& path, const QStringList& statements)
{
    return onFile(path, [&](QSqlDatabase db) { return execAll(db, statements); });
}

bool writeCurrentDiary(const QString& path, const QString& fileVersion)
{
    QStringList statements = KVZDocument::schemaStatements();
    statements
        << QStringLiteral("INSERT INTO meta (key, value) VALUES ('fileversion', '%1')").arg(fileVersion)
        << QStringLiteral("INSERT INTO meta (key, value) VALUES ('documentImport', 'noAction')")
        << QStringLiteral(
               "INSERT INTO kvz (id, name, logo_align, headline_left, headline_center, headline_right, "
               "footer_left, footer_center, footer_right, createdate, entrycounter, email_subject, "
               "email_body, "
               "display_empty_categories) VALUES (1, 'Bau', 1, '', '', '', '', '', '', '2026-01-01', 0, '', "
               "'', "
               "0)");
    return writeDiaryFile(path, statements);
}

bool execOnFile(const QString& path, const QStringList& statements)
{
    // Nothing is cleared beforehand, so the same routine serves a new file, which SQLite creates
    // on opening, and an existing one, whose content stays.
    return writeDiaryFile(path, statements);
}

QVariant scalarOnFile(const QString& path, const QString& statement)
{
    return onFile(path, [&](QSqlDatabase db) {
        QSqlQuery query(db);
        // A failing statement and an empty result both end in an invalid QVariant, so the caller
        // cannot tell them apart.
        return query.exec(statement) && query.next() ? query.value(0) : QVariant();
    });
}

QStringList refusingIndex(const QString& table, const QString& column)
{
    // The index is made with a function SQLite has, then its stored text is rewritten:
    // "(lower(number))" becomes "(refused(number))". The update works only while writable_schema
    // is on. The schema this connection has already loaded stays as it was, so the unknown
    // function shows once the file is opened anew.
    return {QStringLiteral("CREATE INDEX refused ON %1 (lower(%2))").arg(table, column),
            QStringLiteral("PRAGMA writable_schema = ON"),
            QStringLiteral("UPDATE sqlite_master SET sql = replace(sql, 'lower(', 'refused(') "
                           "WHERE name = 'refused'"),
            QStringLiteral("PRAGMA writable_schema = OFF")};
}

QString insertEntry(int id, bool locked, const QString& deficiencies)
{
    // The number is the id padded to three digits: 7 gives '007', 1234 gives '1234'. The free text
    // goes in last, so a %1 within it is not taken for a marker, and its quotes are doubled: can't
    // becomes can''t.
    return QStringLiteral(
               "INSERT INTO entry (id, locked, number, inspection_date, inspection_time_from, "
               "inspection_time_to, env_time, env_weather1, env_weather2, env_weather3, env_temperature, "
               "env_humidity, progress, deficiencies, construction_material_sample, print_notice, "
               "print_telephone_notice) VALUES (%1, %2, '%3', '2026-01-05', '07:00', '16:00', '12:00', "
               "'', '', '', '', '', '', '%4', 0, 1, 1)")
        .arg(id)
        .arg(locked ? 1 : 0)
        .arg(id, 3, 10, QLatin1Char('0'))
        .arg(QString(deficiencies).replace(QLatin1Char('\''), QStringLiteral("''")));
}

QHash<QString, QStringList> columnsOf(QSqlDatabase db)
{
    QHash<QString, QStringList> tables;
    QSqlQuery query(db);
    // This lists SQLite's own tables too, such as sqlite_sequence, which exists once a table uses
    // AUTOINCREMENT.
    query.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"));
    QStringList names;
    while (query.next())
        names << query.value(0).toString();
    for (const QString& table : qAsConst(names)) {
        QStringList columns;
        QSqlQuery info(db);
        info.exec(QStringLiteral("PRAGMA table_info(%1)").arg(table));
        while (info.next())
            columns << info.value(1).toString();
        // Sorted, so that a column appended by ALTER TABLE compares equal to one declared in the
        // middle.
        columns.sort();
        tables.insert(table, columns);
    }
    return tables;
}

QHash<QString, QStringList> currentColumns()
{
    const QString name = QStringLiteral("KVZTEST_CURRENT");
    QHash<QString, QStringList> result;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(QStringLiteral(":memory:"));
        db.open();
        execAll(db, KVZDocument::schemaStatements());
        // An in-memory database ends with its connection, so the columns are read before close().
        result = columnsOf(db);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return result;
}
} // namespace KvzTest
