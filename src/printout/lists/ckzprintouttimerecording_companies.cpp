/*
 * Adds up the man-hours per company over the selected reports and prints them as a table on a new
 * page. printCompanies is called inside each pass of the run: it has getTimeRecordingCompanyData
 * query and group the rows, turns each total into three cells with companyCells, and hands the
 * finished columns to drawTotalsTable of the base class. The grouping compares neighbouring rows
 * only and therefore depends on the order the query delivers.
 */
#include "ckzprintouttimerecording.h"

#include "ckzshared.h"
#include "ckztexts.h"
#include "kvzdocument.h"

#include <QLocale>
#include <QSqlQuery>

namespace {
enum Text
{
    TotalsTitle = 53,
    ManHours = 56,
    WithoutCompany = 57,
    NoHours = 58,
};
} // namespace

void CKzPrintoutTimeRecording::getTimeRecordingCompanyData(
    const QBitArray& options, bool dateFilter, QDate fromDate, QDate toDate, const QList<int>& companyIds,
    QList<CKzPrintoutTimeRecordingCompanyData>& companies)
{
    // The statement joins several tables, so the id has to be qualified with entry.
    const Selection chosen = selection(options, dateFilter, fromDate, toDate, QStringLiteral(" WHERE "),
                                       QStringLiteral("entry.id=:id"));
    // The inner join drops reports without workforce rows. The left joins keep workforce rows
    // without recorded times, which add 0 hours but still count for the period, and those without
    // a company.
    QString statement = QStringLiteral(
        "SELECT entry_workforce.entry_id, company.id, company.company, entry_time_recording.hours, "
        "entry.inspection_date FROM entry INNER JOIN entry_workforce ON entry.id=entry_workforce.entry_id "
        "LEFT JOIN entry_time_recording ON entry_time_recording.workforce_id=entry_workforce.id "
        "LEFT JOIN company ON company.id=entry_workforce.company_id");
    statement += chosen.condition;
    // The company filter opens the WHERE clause itself when selection gave no condition, and
    // otherwise extends the existing one.
    if (bit(options, 2))
        statement += getCompanySelection(chosen.condition.isEmpty() ? QStringLiteral(" WHERE ")
                                                                    : QStringLiteral(" AND "),
                                         QStringLiteral("entry_workforce"), companyIds);
    // Names stored with blanks around them group with the trimmed name.
    statement += QStringLiteral(" ORDER BY TRIM(company.company) ASC");

    QSqlQuery query(*KVZDocument::database());
    query.setForwardOnly(true);
    query.prepare(statement);
    bindSelection(query, chosen);
    if (query.exec()) {
        const bool withoutCompany = bit(options, 1);
        bool first = true;
        QString previousName;
        while (query.next()) {
            // The id is null when a workforce row has no matching company; such rows count only if
            // bit 1 of options asks for them.
            if (!withoutCompany && query.value(1).isNull())
                continue;
            const QString name = query.value(2).toString().trimmed();
            const double hours = query.value(3).toDouble();
            const QDate date = QDate::fromString(query.value(4).toString().trimmed(), Qt::ISODate);
            // Rows are grouped by trimmed name, not by id: companies of the same name share one
            // total, which keeps the id of its first row. The first flag is needed because an
            // empty name equals the initial previousName, and last() would then be called on an
            // empty list.
            if (first || name != previousName) {
                companies << CKzPrintoutTimeRecordingCompanyData{query.value(1).toInt(), name, hours, date,
                                                                 date};
            } else {
                CKzPrintoutTimeRecordingCompanyData& current = companies.last();
                // Example: a row of 8 hours on 1 March and one of 4.5 hours on 3 March under the
                // same name give 12.5 hours and a period from 1 to 3 March. The rows are ordered
                // by name and not by date, so both ends of the period are checked.
                current.hours += hours;
                if (date < current.firstDate)
                    current.firstDate = date;
                if (date > current.lastDate)
                    current.lastDate = date;
            }
            previousName = name;
            first = false;
        }
    }
    CKzShared::check_sql_error(query.lastError(), QStringLiteral("CKzPrintoutTimeRecording"),
                               QStringLiteral("getTimeRecordingCompanyData"), __LINE__);
}

std::array<QList<CText>, 3>
CKzPrintoutTimeRecording::companyCells(const CKzPrintoutTimeRecordingCompanyData& company)
{
    CKzTexts* texts = CKzTexts::self();
    const QString period = periodText(company.firstDate, company.lastDate);
    // Comparing with exactly 0 works for companies without recorded times, since a sum of zeros
    // stays exactly 0. Other sums are written with two decimals in the default locale.
    const QString hours = company.hours == 0.0
                              ? texts->text(NoHours)
                              : texts->text(ManHours).arg(QLocale().toString(company.hours, 'f', 2));
    const QString name = company.companyId == 0 ? texts->text(WithoutCompany) : company.companyName;
    return {QList<CText>{CText(name)}, QList<CText>{CText(period)}, QList<CText>{CText(hours)}};
}

void CKzPrintoutTimeRecording::printCompanies(QPainter& painter, const QBitArray& options, bool dateFilter,
                                              QDate fromDate, QDate toDate, const QList<int>& companyIds)
{
    QList<CKzPrintoutTimeRecordingCompanyData> companies;
    getTimeRecordingCompanyData(options, dateFilter, fromDate, toDate, companyIds, companies);
    // Set before the page is turned, because nextPage draws the title; further pages of the table
    // repeat it. runPasses puts the list title back for the next pass.
    title = CKzTexts::self()->text(TotalsTitle);
    nextPage(painter);
    Column names, periods, hours;
    for (const CKzPrintoutTimeRecordingCompanyData& company : companies) {
        const std::array<QList<CText>, 3> cells = companyCells(company);
        names << cells[0];
        periods << cells[1];
        hours << cells[2];
    }
    drawTotalsTable(painter, names, periods, hours);
}
