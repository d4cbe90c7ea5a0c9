/*
 * Reads the workforce rows of one report and turns them into the six columns of its table, along
 * with the sums of persons and man-hours. The query delivers one record per recorded time, so a
 * workforce row with several times spans several records. getTimeRecordingData folds these into
 * one table row: the company cell is written at the first record, while CKzWorkforceCells gathers
 * the other five cells until closeRow hands them over. Measuring and printing both go through this
 * method and so work on the same cells.
 */
#include "ckzprintouttimerecording.h"

#include "ckzshared.h"
#include "ckzsqlrow.h"
#include "ckztexts.h"
#include "ckzworkforcecells.h"
#include "kvzdocument.h"

#include <QSqlQuery>

namespace {
enum Text
{
    ClockWord = 4,
    WithoutCompany = 57,
};
} // namespace

QString CKzPrintoutTimeRecording::getCompanySelection(QString prefix, QString table,
                                                      const QList<int>& companyIds) const
{
    return CKzShared::companySelection(prefix, table, companyIds);
}

QString CKzPrintoutTimeRecording::reformat_time(const QString& time) const
{
    return CKzShared::reformatTime(time);
}

int CKzPrintoutTimeRecording::getTimeRecordingData(int entryId, Column& companyColumn, Column& personsColumn,
                                                   Column& personTypeColumn, Column& timeColumn,
                                                   Column& breaksColumn, Column& manHoursColumn,
                                                   const QBitArray& options, const QList<int>& companyIds,
                                                   double& totalManHours) const
{
    // The left join keeps a workforce row without recorded times as a single record. The
    // person_count of the recorded time gets an alias, as entry_workforce has a column of the same
    // name.
    static const QString base = QStringLiteral(
        "SELECT entry_workforce.id, entry_workforce.comment, entry_workforce.person_count, "
        "entry_workforce.man_hours, entry_workforce.company_id AS workforceCompanyID, "
        "company.id AS companyCompanyID, company.type, company.firstname, company.lastname, company.company, "
        "company.street, company.plz, company.city, company.telephone, company.telefax, company.mobile, "
        "company.email, entry_time_recording.person_count AS tr_person_count, "
        "entry_time_recording.person_type, entry_time_recording.time_from, entry_time_recording.time_to, "
        "entry_time_recording.breaks, entry_time_recording.hours FROM entry_workforce LEFT JOIN "
        "entry_time_recording ON entry_time_recording.workforce_id=entry_workforce.id LEFT JOIN company ON "
        "company.id=entry_workforce.company_id WHERE entry_workforce.entry_id=:entry_id");

    // Reset here, whereas the columns are only appended to; callers pass fresh columns for each
    // report.
    totalManHours = 0;
    int totalPersons = 0;
    QString statement = base;
    // The base statement already has a WHERE clause, so the filter is always joined with AND.
    if (bit(options, 2))
        statement +=
            getCompanySelection(QStringLiteral(" AND "), QStringLiteral("entry_workforce"), companyIds);
    // Ordering by the workforce id keeps the records of one row together, which the comparison
    // with previousId needs; the second key fixes the order of the times within the row.
    statement += QStringLiteral(" ORDER BY entry_workforce.id, entry_time_recording.id ASC");

    QSqlQuery query(*KVZDocument::database());
    query.setForwardOnly(true);
    query.prepare(statement);
    query.bindValue(QStringLiteral(":entry_id"), entryId);
    if (query.exec()) {
        const CKzSqlRow row(query);
        const bool withoutCompany = bit(options, 1);
        CKzWorkforceCells cells(CKzWorkforceCells::printedWords(CKzTexts::self()->text(ClockWord)),
                                smallFont);
        bool first = true;
        int previousId = -1;
        while (query.next()) {
            // Either the workforce row names no company, or the company it names was not found by
            // the join. Both are skipped unless bit 1 of options asks for rows without company,
            // and skipped records do not enter the sums.
            const bool noCompany = row.value(QStringLiteral("workforceCompanyID")).isNull() ||
                                   row.value(QStringLiteral("companyCompanyID")).isNull();
            if (noCompany && !withoutCompany)
                continue;
            const int id = row.integer(QStringLiteral("id"));
            const int persons = row.integer(QStringLiteral("tr_person_count"));
            const double hours = row.real(QStringLiteral("hours"));
            // The sums run over the recorded times, not over the person_count and man_hours of
            // entry_workforce.
            totalPersons += persons;
            totalManHours += hours;
            // A new id starts a new table row. Example: two records with id 7 and one with id 9
            // give two company cells; the cells gathered for 7 are closed when 9 arrives, those
            // for 9 after the loop. With 2, 1 and 3 persons the method returns 6.
            if (first || id != previousId) {
                if (!first)
                    cells.closeRow(personsColumn, personTypeColumn, timeColumn, breaksColumn, manHoursColumn);
                // An id of 0 is treated like a missing company when the text is chosen.
                const bool named = row.integer(QStringLiteral("workforceCompanyID")) != 0 &&
                                   row.integer(QStringLiteral("companyCompanyID")) != 0;
                const QString company = named ? CKzShared::getCompany4ReportFormat1(row.companyFields(), true)
                                              : CKzTexts::self()->text(WithoutCompany);
                companyColumn << QList<CText>{CText(company),
                                              CText(row.text(QStringLiteral("comment")), smallFont)};
            }
            cells.addTimeRow(persons, row.text(QStringLiteral("person_type")),
                             reformat_time(row.text(QStringLiteral("time_from"))),
                             reformat_time(row.text(QStringLiteral("time_to"))),
                             row.integer(QStringLiteral("breaks")), hours);
            previousId = id;
            first = false;
        }
        // No further id follows to close the last row, so it is closed here; without this the five
        // columns would be one cell shorter than the company column.
        cells.closeRow(personsColumn, personTypeColumn, timeColumn, breaksColumn, manHoursColumn);
    }
    CKzShared::check_sql_error(query.lastError(), QStringLiteral("CKzPrintoutTimeRecording"),
                               QStringLiteral("getTimeRecordingData"), __LINE__);
    return totalPersons;
}
