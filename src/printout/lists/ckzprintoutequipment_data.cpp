/*
 * Reads the equipment rows of the chosen reports and turns them into three parallel columns of
 * cells: equipment, times and notes. getEquipmentData builds one statement for rows with a known
 * company and, if asked, a second for the others; readEquipmentRows executes each and appends its
 * rows. Equal indexes in the columns form one table row, so an append to one column must be
 * matched in the other two. Groups and their subtotals come from comparing neighbouring rows,
 * which ties the loop to the ORDER BY of both statements.
 */
#include "ckzprintoutequipment.h"

#include "ckzshared.h"
#include "ckzsqlrow.h"
#include "ckztexts.h"
#include "kvzdocument.h"

#include <QSqlQuery>

namespace {
enum Text
{
    EntryTime = 60,
    ExitTime = 61,
    Downtime = 62,
    OperatingTime = 63,
    Reasons = 64,
    PerformanceTime = 67,
    Note = 68,
    Sums = 69,
};
// Passed to check_sql_error where the company totals pass __LINE__; as constants they stay the
// same when lines here move.
constexpr int WithCompanyLine = 814;
constexpr int WithoutCompanyLine = 1050;
} // namespace

bool CKzPrintoutEquipment::getEquipmentData(Column& column1, Column& column2, Column& column3,
                                            const QBitArray& options, const QBitArray& sortBits,
                                            bool dateFilter, QDate from, QDate to,
                                            const QList<int>& companyIds) const
{
    static const QString withCompany = QStringLiteral(
        "SELECT entry_equipment.id, entry_equipment.equipment, entry_equipment.operating_zone, "
        "entry_equipment.company_id, entry_equipment.entry_time, entry_equipment.exit_time, "
        "entry_equipment.operating_time, entry_equipment.downtime, entry_equipment.downtime_reasons, "
        "entry_equipment.comment, company.type, company.firstname, company.lastname, company.company, "
        "company.street, company.plz, company.city, company.telephone, company.telefax, company.mobile, "
        "company.email, entry.inspection_date FROM entry_equipment,entry,company "
        "ON entry.id=entry_equipment.entry_id WHERE company.id = entry_equipment.company_id");
    // Complements the join above: that one drops rows whose company_id is null or matches no
    // company, and exactly those are picked up here.
    static const QString withoutCompany = QStringLiteral(
        "SELECT entry_equipment.id, entry_equipment.equipment, entry_equipment.operating_zone, "
        "entry_equipment.entry_time, entry_equipment.exit_time, entry_equipment.operating_time, "
        "entry_equipment.downtime, entry_equipment.downtime_reasons, entry_equipment.comment, "
        "entry.inspection_date FROM entry_equipment,entry ON entry.id=entry_equipment.entry_id "
        "WHERE (entry_equipment.company_id IS NULL "
        "OR NOT EXISTS (SELECT * FROM company where company.id=entry_equipment.company_id))");

    const Selection chosen = selection(options, dateFilter, from, to, QStringLiteral(" AND "),
                                       QStringLiteral("entry_equipment.entry_id=:entry_id"));
    const QString dates = bit(sortBits, 1) ? QStringLiteral("entry.inspection_date ASC")
                                           : QStringLiteral("entry.inspection_date DESC");
    const QString className = QStringLiteral("CKzPrintoutEquipment");
    const QString function = QStringLiteral("getEquipmentData");
    QSqlQuery query(*KVZDocument::database());
    query.setForwardOnly(true);
    query.prepare(
        withCompany +
        (bit(options, 2)
             ? getCompanySelection(QStringLiteral(" AND "), QStringLiteral("entry_equipment"), companyIds)
             : QString()) +
        chosen.condition + QStringLiteral(" ORDER BY entry_equipment.equipment, company.company, ") + dates);
    bindSelection(query, chosen);
    readEquipmentRows(query, true, column1, column2, column3);
    // The reader's result is not used, as the query still holds the error. It must be checked
    // before the query is prepared again for the second statement.
    CKzShared::check_sql_error(query.lastError(), className, function, WithCompanyLine);
    if (query.lastError().type() != QSqlError::NoError)
        return false;
    if (!bit(options, 1))
        return true;

    query.prepare(withoutCompany + chosen.condition +
                  QStringLiteral(" ORDER BY entry_equipment.equipment, ") + dates);
    bindSelection(query, chosen);
    readEquipmentRows(query, false, column1, column2, column3);
    CKzShared::check_sql_error(query.lastError(), className, function, WithoutCompanyLine);
    return query.lastError().type() == QSqlError::NoError;
}

bool CKzPrintoutEquipment::readEquipmentRows(QSqlQuery& query, bool withCompany, Column& column1,
                                             Column& column2, Column& column3) const
{
    if (!query.exec())
        return false;
    CKzTexts* texts = CKzTexts::self();
    const QString sums = texts->text(Sums);
    const QString hours = tr("Stunden");
    const auto duration = [&](int text, int minutes) {
        return texts->text(text) + period2TimeString(minutes) + QLatin1Char(' ') + hours;
    };
    // Adds two rows, an empty one as a gap and then the sums, with empty cells in the notes column
    // to keep the columns equally long.
    const auto subtotal = [&](int operating, int down) {
        column1 << QList<CText>() << QList<CText>{CText(sums)};
        column2 << QList<CText>()
                << QList<CText>{CText(duration(Downtime, down)), CText(duration(OperatingTime, operating)),
                                CText(duration(PerformanceTime, operating - down))};
        column3 << QList<CText>() << QList<CText>();
    };

    const CKzSqlRow row(query);
    bool first = true;
    int groupRows = 0;
    int runningOperating = 0;
    int runningDown = 0;
    QString previousEquipment, previousZone, previousCompany;
    while (query.next()) {
        const QString equipment = row.text(QStringLiteral("equipment"));
        const QString zone = row.text(QStringLiteral("operating_zone"));
        const int operating = row.integer(QStringLiteral("operating_time"));
        const int down = row.integer(QStringLiteral("downtime"));
        const QString reasons = row.text(QStringLiteral("downtime_reasons"));
        const QString comment = row.text(QStringLiteral("comment"));
        const QString company = withCompany ? row.text(QStringLiteral("company")) : QString();
        const QString date = reformat_date(row.text(QStringLiteral("inspection_date")));
        const QString entryTime = reformatTime(row.text(QStringLiteral("entry_time")));
        const QString exitTime = reformatTime(row.text(QStringLiteral("exit_time")));

        // A group is one equipment of one company; without companies the equipment alone decides.
        // The first row opens one even if its equipment is empty like the start value.
        const bool opens =
            first || equipment != previousEquipment || (withCompany && company != previousCompany);
        // Closes the previous group before its counters are reset. A group of one row gets no
        // subtotal, as its own row shows the same times. Rows of 120 minutes with 30 down and 240
        // with none give downtime 30, operating time 360 and performance time 330.
        if (opens && !first) {
            if (groupRows > 1 && (runningOperating > 0 || runningDown > 0))
                subtotal(runningOperating, runningDown);
            runningOperating = runningDown = 0;
        }
        groupRows = opens ? 1 : groupRows + 1;

        // Inside a group the zone appears only when it differs from the row above: zones A, A, B
        // print A, nothing, B. An empty head is still appended to hold the row's place.
        QList<CText> head;
        if (opens) {
            head << CText(equipment, headingFont);
            if (withCompany)
                head << CText(CKzShared::getCompany4ReportFormat1(row.companyFields(), true));
            head << CText(zone, smallFont);
        } else if (zone != previousZone) {
            head << CText(zone, smallFont);
        }
        column1 << head;

        // Built as one multi-line text: entry and exit time share a line, two blanks apart, then
        // come downtime, if any, and operating and performance time. A row without times or
        // durations leaves it empty.
        QString times;
        if (!entryTime.isEmpty())
            times = texts->text(EntryTime).arg(entryTime);
        if (!times.isEmpty())
            times += QStringLiteral("  ");
        if (!exitTime.isEmpty())
            times += texts->text(ExitTime).arg(exitTime);
        if (!entryTime.isEmpty() || !exitTime.isEmpty())
            times += QLatin1Char('\n');
        if (down > 0)
            times += duration(Downtime, down) + QLatin1Char('\n');
        if (down > 0 || operating > 0)
            times += duration(OperatingTime, operating) + QLatin1Char('\n') +
                     duration(PerformanceTime, operating - down);
        column2 << QList<CText>{CText(date), CText(times)};

        const bool timed = !entryTime.isEmpty() || down > 0 || operating > 0;
        QList<CText> notes;
        if (!reasons.isEmpty()) {
            // Blank lines push the reasons down beside the downtime. With an entry time the second
            // column reads date, entry time, downtime, so two are needed; with durations alone it
            // reads date, downtime, so one is enough.
            const int blanks = !entryTime.isEmpty() ? 2 : (down > 0 || operating > 0) ? 1 : 0;
            for (int i = 0; i < blanks; ++i)
                notes << CText(QString());
            notes << CText(texts->text(Reasons).arg(reasons));
        }
        if (!comment.isEmpty()) {
            if (reasons.isEmpty() && timed)
                notes << CText(QString());
            notes << CText(texts->text(Note) + comment);
        }
        column3 << notes;

        previousEquipment = equipment;
        previousZone = zone;
        previousCompany = company;
        runningOperating += operating;
        runningDown += down;
        first = false;
    }
    // No later row closes the last group, so its subtotal is added here. An empty result has
    // groupRows 0 and adds nothing.
    if (groupRows >= 2 && (runningOperating > 0 || runningDown > 0))
        subtotal(runningOperating, runningDown);
    // next() also returns false on an error, so only the error type tells a complete read from a
    // broken one.
    return query.lastError().type() == QSqlError::NoError;
}
