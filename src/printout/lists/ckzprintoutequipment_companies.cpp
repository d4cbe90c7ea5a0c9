/*
 * Sums operating time and downtime per company and equipment and prints the result as a
 * three-column table on a new page. printCompanies has getEquipmentCompanyData run one statement
 * for the rows with a company and, when asked, one for the rest, then turns each total into cells
 * with companyCells. Both statement texts are members that must be filled before the call, since
 * only conditions and an order are appended here. The sums depend on that order, because a row is
 * compared only with the one before it.
 */
#include "ckzprintoutequipment.h"

#include "ckzshared.h"
#include "ckztexts.h"
#include "kvzdocument.h"

#include <QSqlQuery>

namespace {
constexpr int TotalsTitle = 71;
} // namespace

void CKzPrintoutEquipment::getEquipmentCompanyData(const QBitArray& options, const QBitArray& sortBits,
                                                   bool dateFilter, QDate from, QDate to,
                                                   const QList<int>& companyIds,
                                                   QList<CKzPrintoutEquipmentCompanyData>& out) const
{
    const Selection chosen = selection(options, dateFilter, from, to, QStringLiteral(" AND "),
                                       QStringLiteral("entry_equipment.entry_id=:entry_id"));
    const QString dates = bit(sortBits, 1) ? QStringLiteral("entry.inspection_date ASC")
                                           : QStringLiteral("entry.inspection_date DESC");
    // Appends to out instead of replacing it, so the second run adds its totals behind those of
    // the first. A failed exec leaves its error in the query for the check after the call.
    const auto read = [&](QSqlQuery& query, bool withCompany) {
        if (!query.exec())
            return;
        bool first = true;
        QString previousName, previousEquipment;
        while (query.next()) {
            const QString equipment = query.value(QStringLiteral("equipment")).toString().trimmed();
            const int operating = query.value(QStringLiteral("operating_time")).toInt();
            const int down = query.value(QStringLiteral("downtime")).toInt();
            const QString name =
                withCompany ? query.value(QStringLiteral("company")).toString().trimmed() : QString();
            const QDate date = QDate::fromString(
                query.value(QStringLiteral("inspection_date")).toString().trimmed(), Qt::ISODate);
            // The first flag makes each run open its own total. Without it, a first row with empty
            // name and equipment would match the empty start values and be added to the last total
            // of the run before, or to none in an empty list.
            if (first || name != previousName || equipment != previousEquipment) {
                const int id = withCompany ? query.value(QStringLiteral("company_id")).toInt() : 0;
                out << CKzPrintoutEquipmentCompanyData{id,   name, equipment, operating, operating - down,
                                                       date, date};
            } else {
                CKzPrintoutEquipmentCompanyData& current = out.last();
                // In minutes, a row of 480 with 60 down and one of 240 with none end as operating
                // time 720 and performance time 420 + 240 = 660.
                current.operatingTime += operating;
                current.performanceTime += operating - down;
                // Minimum and maximum give the span whichever way sortBits orders the dates.
                current.firstDate = std::min(current.firstDate, date);
                current.lastDate = std::max(current.lastDate, date);
            }
            previousName = name;
            previousEquipment = equipment;
            first = false;
        }
    };
    const QString className = QStringLiteral("CKzPrintoutEquipment");
    const QString function = QStringLiteral("getEquipmentCompanyData");

    QSqlQuery query(*KVZDocument::database());
    query.setForwardOnly(true);
    query.prepare(
        companyTotalsStatement +
        (bit(options, 2)
             ? getCompanySelection(QStringLiteral(" AND "), QStringLiteral("entry_equipment"), companyIds)
             : QString()) +
        chosen.condition + QStringLiteral(" ORDER BY company.company, entry_equipment.equipment, ") + dates);
    bindSelection(query, chosen);
    read(query, true);
    CKzShared::check_sql_error(query.lastError(), className, function, __LINE__);
    if (query.lastError().type() != QSqlError::NoError || !bit(options, 1))
        return;
    // The company clause is left out here, as these rows have no company to select by.
    query.prepare(anonymousTotalsStatement + chosen.condition +
                  QStringLiteral(" ORDER BY entry_equipment.equipment, ") + dates);
    bindSelection(query, chosen);
    read(query, false);
    CKzShared::check_sql_error(query.lastError(), className, function, __LINE__);
}

std::array<QList<CText>, 3>
CKzPrintoutEquipment::companyCells(const CKzPrintoutEquipmentCompanyData& company) const
{
    const QString hours = QLatin1Char(' ') + tr("Stunden");
    QList<CText> times;
    // Downtime is recovered as the difference of the two sums: 720 less 660 gives 60 minutes.
    // Without downtime the line is left out.
    if (company.performanceTime < company.operatingTime)
        times << CText(tr("Stillstand: ") +
                       period2TimeString(company.operatingTime - company.performanceTime) + hours);
    times << CText(tr("Einsatzzeiten: ") + period2TimeString(company.operatingTime) + hours)
          << CText(tr("Leistungszeiten: ") + period2TimeString(company.performanceTime) + hours);
    return {QList<CText>{CText(company.companyId == 0 ? QString() : company.companyName),
                         CText(company.equipmentName)},
            QList<CText>{CText(periodText(company.firstDate, company.lastDate))}, times};
}

void CKzPrintoutEquipment::printCompanies(QPainter& painter, const QBitArray& options,
                                          const QBitArray& sortBits, bool dateFilter, QDate from, QDate to,
                                          const QList<int>& companyIds)
{
    QList<CKzPrintoutEquipmentCompanyData> companies;
    getEquipmentCompanyData(options, sortBits, dateFilter, from, to, companyIds, companies);
    title = CKzTexts::self()->text(TotalsTitle);
    nextPage(painter);
    Column first, second, third;
    // Each total adds one entry to all three columns, if need be with empty text, so equal indexes
    // stay one table row.
    for (const CKzPrintoutEquipmentCompanyData& company : companies) {
        const std::array<QList<CText>, 3> cells = companyCells(company);
        first << cells[0];
        second << cells[1];
        third << cells[2];
    }
    drawTotalsTable(painter, first, second, third);
}
