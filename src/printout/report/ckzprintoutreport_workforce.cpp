#include "ckzcompanysplitreader.h"
#include "ckzprintoutreport.h"
#include "ckzshared.h"
#include "ckzsqlrow.h"
#include "ckztexts.h"
#include "kvzdocument.h"

#include <QLocale>
#include <QSqlQuery>

namespace {
// The five pending cells of one workforce row: persons, type, working time, break, hours.
struct Group
{
    QList<CText> persons, types, times, breaks, hours;
    int personSum = 0;
    double hourSum = 0;
};
} // namespace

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

    manHours = 0;
    int personsTotal = 0;
    const QString hoursWord = tr("Mannstunden");
    const auto hoursText = [&hoursWord](double value) {
        return QLocale().toString(value, 'f', 2) + QLatin1Char(' ') + hoursWord;
    };
    const auto closeSums = [&](Group& group) {
        if (group.personSum <= 0 && group.hourSum <= 0)
            return;
        const bool people = group.personSum > 0;
        group.persons << CText(QString()) << CText(people ? QString::number(group.personSum) : QString());
        group.types << CText(QString())
                    << CText(!people                ? QString()
                             : group.personSum == 1 ? tr("Person")
                                                    : tr("Personen"));
        group.hours << CText(QString()) << CText(group.hourSum > 0 ? hoursText(group.hourSum) : QString());
    };
    const auto flush = [&](const Group& group) {
        persons << group.persons;
        personTypes << group.types;
        workingTimes << group.times;
        breaks << group.breaks;
        hours << group.hours;
    };

    QSqlQuery query(*KVZDocument::database());
    query.prepare(statement);
    query.bindValue(QStringLiteral(":entry_id"), entryId);
    if (query.exec()) {
        const CKzSqlRow row(query);
        const QString uhr = CKzTexts::self()->text(4);
        Group group;
        int previousId = -1;
        bool first = true;
        while (query.next()) {
            const int id = row.integer(QStringLiteral("id"));
            const int count = row.integer(QStringLiteral("tr_person_count"));
            const double lineHours = row.real(QStringLiteral("hours"));
            personsTotal += count;
            manHours += lineHours;
            if (first || id != previousId) {
                if (!first) {
                    closeSums(group);
                    flush(group);
                    group = Group();
                }
                const QString company = CKzShared::getCompany4ReportFormat1(row.companyFields(), true);
                companiesAndComments << QList<CText>{CText(company),
                                                     CText(row.text(QStringLiteral("comment")), smallFont)};
            }

            QString type = row.text(QStringLiteral("person_type"));
            if (type.size() > MaxPersonTypeStringLength)
                type = type.left(MaxPersonTypeStringLength - 3) + QStringLiteral("...");
            const QString from = CKzCompanySplitReader::timeText(row.text(QStringLiteral("time_from")));
            const QString to = CKzCompanySplitReader::timeText(row.text(QStringLiteral("time_to")));
            const QString time = from.isEmpty() || to.isEmpty()
                                     ? QString()
                                     : from + QLatin1Char('-') + to + QLatin1Char(' ') + uhr;
            const int pause = row.integer(QStringLiteral("breaks"));
            group.persons << CText(count > 0 ? QString::number(count) : QString());
            group.types << CText(type);
            group.times << CText(time, smallFont);
            group.breaks << CText(pause > 0 && !time.isEmpty()
                                      ? QStringLiteral("(- %1 %2)").arg(pause).arg(tr("min"))
                                      : QString(),
                                  smallFont);
            group.hours << CText(lineHours > 0 ? hoursText(lineHours) : QString());
            group.personSum += count;
            group.hourSum += lineHours;
            previousId = id;
            first = false;
        }
        closeSums(group);
        flush(group);
    }
    CKzShared::check_sql_error(query.lastError(), QStringLiteral("CKzPrintoutReport"),
                               QStringLiteral("get_workforce"), __LINE__);
    return personsTotal;
}
