/*
 * Collects an entry's workforce for printing and sums its persons and hours. The query gives one
 * row per time recording, with the company and comment repeated, and the loop folds consecutive
 * rows of the same workforce id into one table row. A change of id closes the collected time lines
 * into the five detail columns and starts a new company cell. This relies on the statement's
 * order, which keeps the rows of one id together.
 */
#include "ckzcompanysplitreader.h"
#include "ckzprintoutreport.h"
#include "ckzshared.h"
#include "ckzsqlrow.h"
#include "ckztexts.h"
#include "ckzworkforcecells.h"
#include "kvzdocument.h"

#include <QSqlQuery>

int CKzPrintoutReport::get_workforce(int entryId, Column& companiesAndComments, Column& persons,
                                     Column& personTypes, Column& workingTimes, Column& breaks, Column& hours,
                                     double& manHours) const
{
    // Rows sharing a pos are kept apart by their id, so their time lines never interleave.
    static const QString statement = QStringLiteral(
        "SELECT entry_workforce.id, entry_workforce.comment, entry_workforce.person_count, "
        "entry_workforce.man_hours, company.type, company.firstname, company.lastname, company.company, "
        "company.street, company.plz, company.city, company.telephone, company.telefax, company.mobile, "
        "company.email, entry_time_recording.person_count AS tr_person_count, "
        "entry_time_recording.person_type, "
        "entry_time_recording.time_from, entry_time_recording.time_to, entry_time_recording.breaks, "
        "entry_time_recording.hours FROM entry_workforce LEFT JOIN entry_time_recording ON "
        "entry_time_recording.workforce_id=entry_workforce.id LEFT JOIN company ON "
        "company.id=entry_workforce.company_id WHERE entry_workforce.entry_id=:entry_id ORDER BY "
        "entry_workforce.pos, entry_workforce.id, entry_time_recording.pos ASC");

    // Reset before the query, so a failed statement leaves the hours at 0, and the returned number
    // of persons is then 0 as well.
    manHours = 0;
    int personsTotal = 0;
    QSqlQuery query(*KVZDocument::database());
    query.prepare(statement);
    query.bindValue(QStringLiteral(":entry_id"), entryId);
    if (query.exec()) {
        const CKzSqlRow row(query);
        CKzWorkforceCells cells(CKzWorkforceCells::printedWords(CKzTexts::self()->text(4)), smallFont);
        int previousId = -1;
        bool first = true;
        while (query.next()) {
            const int id = row.integer(QStringLiteral("id"));
            // Both joined tables have a person_count; the alias picks the one of the time
            // recording.
            const int count = row.integer(QStringLiteral("tr_person_count"));
            const double lineHours = row.real(QStringLiteral("hours"));
            personsTotal += count;
            manHours += lineHours;
            // For the ids 7, 7, 9 a company cell is added at the first 7 and at the 9, and
            // closeRow runs at the 9 and once after the loop. The flag decides for the first row,
            // whatever its id.
            if (first || id != previousId) {
                if (!first)
                    cells.closeRow(persons, personTypes, workingTimes, breaks, hours);
                const QString company = CKzShared::getCompany4ReportFormat1(row.companyFields(), true);
                companiesAndComments << QList<CText>{CText(company),
                                                     CText(row.text(QStringLiteral("comment")), smallFont)};
            }
            // Comes after the change of id is handled; otherwise the line would end up in the
            // previous workforce's cells.
            cells.addTimeRow(count, row.text(QStringLiteral("person_type")),
                             CKzCompanySplitReader::timeText(row.text(QStringLiteral("time_from"))),
                             CKzCompanySplitReader::timeText(row.text(QStringLiteral("time_to"))),
                             row.integer(QStringLiteral("breaks")), lineHours);
            previousId = id;
            first = false;
        }
        // No further id follows to close the last group, so it is closed here. This line is also
        // reached when the query gave no rows.
        cells.closeRow(persons, personTypes, workingTimes, breaks, hours);
    }
    CKzShared::check_sql_error(query.lastError(), QStringLiteral("CKzPrintoutReport"),
                               QStringLiteral("get_workforce"), __LINE__);
    return personsTotal;
}
