/*
 * Writes test rows through the document's shared connection, which must be open before the first
 * call. insertRow() lays the test's values over the defaults from required() and hands the merged
 * map to insert(), which builds its statement from the map's keys; insertCompany() passes a full
 * row the same way. Failures are reported through QtTest macros, so the writing functions return
 * nothing.
 */
#include "kvzsectionrows.h"

#include "kvzdocument.h"

#include <QMap>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QTest>

namespace KvzTest {

// Inserts one row with bound values.
void insert(const QString& table, const QVariantMap& values)
{
    // With the keys entry_id and pos the column list becomes "entry_id,pos" and the value list
    // ":entry_id,:pos". Only values are bound; table and column names go into the text as they are
    // and must be valid SQL names.
    QStringList names, marks;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        names << it.key();
        marks << QLatin1Char(':') + it.key();
    }
    QSqlQuery query(*KVZDocument::database());
    // On failure the macro marks the running test as failed and returns from this helper only; the
    // calling test function goes on.
    QVERIFY(query.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                              .arg(table, names.join(QLatin1Char(',')), marks.join(QLatin1Char(',')))));
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        query.bindValue(QLatin1Char(':') + it.key(), it.value());
    QVERIFY2(query.exec(), qPrintable(query.lastError().text()));
}

void exec(const QString& sql)
{
    QSqlQuery query(*KVZDocument::database());
    QVERIFY2(query.exec(sql), qPrintable(query.lastError().text()));
}

void setEntry(int id, const QString& column, const QVariant& value)
{
    QSqlQuery query(*KVZDocument::database());
    // A column name cannot be a bound placeholder, so it is put into the text. An id without a row
    // changes nothing and still counts as success.
    query.prepare(QStringLiteral("UPDATE entry SET %1=:v WHERE id=:id").arg(column));
    query.bindValue(QStringLiteral(":v"), value);
    query.bindValue(QStringLiteral(":id"), id);
    QVERIFY2(query.exec(), qPrintable(query.lastError().text()));
}

// The columns a table needs beside the ones a test sets.
QVariantMap required(const QString& table)
{
    static const QMap<QString, QVariantMap> defaults = {
        {"entry_progress", {{"type", 1}, {"description", ""}, {"roomname", ""}, {"roombook_number", ""}}},
        {"entry_attendee", {{"comment", ""}}},
        {"entry_task", {{"type", 1}, {"description", ""}}},
        {"entry_constructionmeasure", {{"description", ""}, {"timefrom", "00:00"}, {"timeto", "00:00"}}},
        {"entry_concern", {{"description", ""}}},
        {"entry_telephone_notice", {{"description", ""}, {"time", "00:00"}}},
        {"entry_scheduleddelivery",
         {{"deliverynumber", ""}, {"deliveryindex", ""}, {"deliverydate", ""}, {"comment", ""}}},
        {"entry_constructionmaterial",
         {{"material", ""},
          {"process", ""},
          {"material_temperature", 0},
          {"conditions", ""},
          {"workflow", ""},
          {"note", ""}}},
        {"entry_equipment",
         {{"equipment", ""}, {"operating_zone", ""}, {"downtime_reasons", ""}, {"comment", ""}}},
        {"entry_workforce", {{"comment", ""}, {"person_count", 0}, {"person_type", ""}}},
        {"entry_time_recording", {{"person_count", 0}, {"person_type", ""}}},
        {"entry_photo", {{"caption", ""}, {"comment", ""}, {"date", ""}}},
    };
    // A table not listed above gives an empty map, so its row holds only what the caller sets.
    return defaults.value(table);
}

void insertRow(const QString& table, int entryId, int pos, const QVariantMap& values)
{
    // Later inserts replace earlier keys, so the order sets the precedence: defaults, then
    // entry_id and pos, then the test's values, which may override both. For entry_task with type
    // 3, the default type 1 is replaced while description stays empty.
    QVariantMap row = required(table);
    row.insert(QStringLiteral("entry_id"), entryId);
    row.insert(QStringLiteral("pos"), pos);
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        row.insert(it.key(), it.value());
    insert(table, row);
}

void insertCompany(int id, const QString& name, const QString& lastname)
{
    // The id also serves as pos. The name gets two blanks in front and one behind: "Bau" is stored
    // as "  Bau ".
    insert(QStringLiteral("company"), {{"id", id},
                                       {"category", 2},
                                       {"type", "Rohbau"},
                                       {"firstname", ""},
                                       {"lastname", lastname},
                                       {"company", QStringLiteral("  %1 ").arg(name)},
                                       {"street", ""},
                                       {"plz", ""},
                                       {"city", ""},
                                       {"telephone", ""},
                                       {"telefax", ""},
                                       {"mobile", ""},
                                       {"email", ""},
                                       {"pos", id}});
}

} // namespace KvzTest
