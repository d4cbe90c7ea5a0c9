/*
 * Reads single fields of one report row and turns them into printable cells. The public getters
 * hand their statement, entry id, name and line to one shared reader, which binds the id, fetches
 * the first row and reports SQL errors. Plain text fields go through a common path that appends
 * one cell; weather, the sample flag and the notice's print flag interpret their values
 * themselves. A missing row appends nothing, while an existing row with empty fields still appends
 * a cell.
 */
#include "ckzprintoutreport.h"

#include "ckzprintabletext.h"
#include "ckzshared.h"
#include "ckztexts.h"
#include "kvzdocument.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTime>

namespace {
// Numbers of the texts fetched from CKzTexts; the first three serve as patterns whose placeholder
// is filled by arg().
constexpr int TemperatureText = 1;
constexpr int HumidityText = 2;
constexpr int TimeText = 3;
constexpr int SampleText = 31;

// Runs a statement over the report row bound to ":id" and answers the first row
// (empty when the report has no row or the statement failed); the error goes to
// the SQL error box under the reader's name and line.
QSqlRecord readEntry(const QString& statement, int entryId, const char* function, int line)
{
    // The record stays without fields unless prepare, exec and next all succeed, and callers test
    // just that with isEmpty(). All three outcomes pass the error check below.
    QSqlQuery query(*KVZDocument::database());
    QSqlRecord row;
    if (query.prepare(statement)) {
        query.bindValue(QStringLiteral(":id"), entryId);
        if (query.exec() && query.next())
            row = query.record();
    }
    CKzShared::check_sql_error(query.lastError(), QStringLiteral("CKzPrintoutReport"),
                               QString::fromLatin1(function), line);
    return row;
}

// A null column becomes an empty string, and trimming makes a field of mere blanks count as empty
// too.
QString text(const QSqlRecord& row, const char* column)
{
    return row.value(QLatin1String(column)).toString().trimmed();
}

// One cell of one text, appended when the report row exists.
void appendText(const QString& statement, const char* column, int entryId, QList<QList<CText>>& rows,
                const char* function, int line)
{
    // isEmpty() asks whether the record has fields, not whether their values are null. A report
    // whose column is null therefore still gets its cell.
    const QSqlRecord row = readEntry(statement, entryId, function, line);
    if (!row.isEmpty())
        rows << QList<CText>{CText(CKzPrintableText::html(text(row, column)))};
}

// Puts the separator only between parts that hold text: "sunny", "" and "windy" give "sunny,
// windy", with no doubled or leading comma.
void appendJoined(QString& line, const QString& part)
{
    if (part.isEmpty())
        return;
    if (!line.isEmpty())
        line += QStringLiteral(", ");
    line += part;
}
} // namespace

void CKzPrintoutReport::get_weather(int entryId, QList<QList<CText>>& rows) const
{
    static const QString statement =
        QStringLiteral("SELECT env_time, env_weather1, env_weather2, env_weather3, env_temperature, "
                       "env_humidity FROM entry WHERE id=:id");
    const QSqlRecord row = readEntry(statement, entryId, "get_weather", __LINE__);
    if (row.isEmpty())
        return;
    CKzTexts* texts = CKzTexts::self();
    QString line = text(row, "env_weather1");
    appendJoined(line, text(row, "env_weather2"));
    appendJoined(line, text(row, "env_weather3"));
    const QString temperature = text(row, "env_temperature");
    // The test on the raw value keeps the pattern's fixed words from being printed around an empty
    // number.
    if (!temperature.isEmpty())
        appendJoined(line, texts->text(TemperatureText).arg(temperature));
    const QString humidity = text(row, "env_humidity");
    if (!humidity.isEmpty())
        appendJoined(line, texts->text(HumidityText).arg(humidity));
    const QString time = reformat_time(text(row, "env_time"));
    // The time qualifies the other values, so it follows after a space instead of a comma and is
    // dropped when there is nothing to qualify.
    if (!time.isEmpty() && !line.isEmpty())
        line += QLatin1Char(' ') + texts->text(TimeText).arg(time);
    // Appended even when the line is empty, since the report row exists.
    rows << QList<CText>{CText(CKzPrintableText::plain(line))};
}

void CKzPrintoutReport::get_progress(int entryId, QList<QList<CText>>& rows) const
{
    static const QString statement = QStringLiteral("SELECT progress FROM entry WHERE id=:id");
    appendText(statement, "progress", entryId, rows, "get_progress", __LINE__);
}

void CKzPrintoutReport::get_incidents(int entryId, QList<QList<CText>>& rows) const
{
    static const QString statement = QStringLiteral("SELECT special_incidents FROM entry WHERE id=:id");
    appendText(statement, "special_incidents", entryId, rows, "get_incidents", __LINE__);
}

void CKzPrintoutReport::get_interventions(int entryId, QList<QList<CText>>& rows) const
{
    static const QString statement = QStringLiteral("SELECT interventions FROM entry WHERE id=:id");
    appendText(statement, "interventions", entryId, rows, "get_interventions", __LINE__);
}

void CKzPrintoutReport::get_tests(int entryId, QList<QList<CText>>& rows) const
{
    static const QString statement = QStringLiteral("SELECT tests FROM entry WHERE id=:id");
    appendText(statement, "tests", entryId, rows, "get_tests", __LINE__);
}

void CKzPrintoutReport::get_notice(int entryId, QList<QList<CText>>& rows) const
{
    static const QString statement = QStringLiteral("SELECT notice FROM entry WHERE id=:id");
    appendText(statement, "notice", entryId, rows, "get_notice", __LINE__);
}

void CKzPrintoutReport::get_sample(int entryId, QList<QList<CText>>& rows) const
{
    static const QString statement =
        QStringLiteral("SELECT construction_material_sample FROM entry WHERE id=:id");
    const QSqlRecord row = readEntry(statement, entryId, "get_sample", __LINE__);
    if (row.isEmpty())
        return;
    // A null value converts to 0 and so counts as no sample; the cell is then appended with empty
    // text.
    const bool sample = row.value(QStringLiteral("construction_material_sample")).toInt() != 0;
    rows << QList<CText>{CText(sample ? CKzTexts::self()->text(SampleText) : QString())};
}

bool CKzPrintoutReport::get_printStatus4Notice(int entryId) const
{
    static const QString statement = QStringLiteral("SELECT print_notice FROM entry WHERE id=:id");
    const QSqlRecord row = readEntry(statement, entryId, "get_printStatus4Notice", __LINE__);
    // A missing row, a failed statement and a null value all answer false.
    return !row.isEmpty() && row.value(QStringLiteral("print_notice")).toInt() != 0;
}

QString CKzPrintoutReport::reformat_time(const QString& isoTime) const
{
    return CKzShared::reformatTime(isoTime.trimmed());
}
