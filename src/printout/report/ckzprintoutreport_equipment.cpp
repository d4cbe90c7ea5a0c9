/*
 * Fills the name, time and remark columns of the equipment table for one entry and adds up the
 * operating and downtime minutes. Two statements divide the entry's records into those whose
 * company exists and those without one, and both go to one CKzCompanySplitReader with a callback
 * that turns a record into three cells. Durations stay plain minutes until durationText formats
 * them for print. Optional fields add an item to a cell only when they hold something.
 */
#include "ckzcompanysplitreader.h"
#include "ckzprintoutreport.h"
#include "ckzsqlrow.h"
#include "ckztexts.h"

#include <cstdlib>

namespace {
constexpr int WithCompanyLine = 7444;
constexpr int WithoutCompanyLine = 7592;
} // namespace

// Pads the minutes to two digits but not the hours: 65 gives "1:05" and 600 gives "10:00". The
// value should not be negative, because quotient and remainder would each carry the sign and -65
// would come out as "-1:-5".
QString CKzPrintoutReport::durationText(int minutes)
{
    return QStringLiteral("%1:%2").arg(minutes / 60).arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

// Both totals are added to and not reset here, so the caller must initialise them first.
void CKzPrintoutReport::get_equipment(int entryId, Column& equipment, Column& times, Column& remarks,
                                      int& operatingMinutes, int& downtimeMinutes) const
{
    static const QString withCompany = QStringLiteral(
        "SELECT entry_equipment.id, entry_equipment.equipment, entry_equipment.operating_zone, "
        "entry_equipment.entry_time, entry_equipment.exit_time, entry_equipment.operating_time, "
        "entry_equipment.downtime, entry_equipment.downtime_reasons, entry_equipment.comment, "
        "entry_equipment.pos, "
        "company.type, company.firstname, company.lastname, company.company, company.street, company.plz, "
        "company.city, company.telephone, company.telefax, company.mobile, company.email FROM "
        "entry_equipment,company ON company.id=entry_equipment.company_id WHERE "
        "entry_equipment.entry_id=:entry_id "
        "ORDER BY entry_equipment.pos ASC");
    // Complements the join above, which drops records with a null company_id or an id that matches
    // no company. This statement selects just those, so a record of the entry falls under one of
    // the two.
    static const QString withoutCompany = QStringLiteral(
        "SELECT id, pos, equipment, operating_zone, entry_time, exit_time, operating_time, downtime, "
        "downtime_reasons, comment FROM entry_equipment WHERE entry_id=:entry_id AND (company_id IS NULL OR "
        "NOT "
        "EXISTS (SELECT * FROM company where company.id=entry_equipment.company_id)) ORDER BY "
        "entry_equipment.pos ASC");

    const QString function = QStringLiteral("get_equipment");
    CKzCompanySplitReader::Statement first = CKzCompanySplitReader::forEntry(withCompany, function, entryId);
    first.line = WithCompanyLine;
    CKzCompanySplitReader::Statement second =
        CKzCompanySplitReader::forEntry(withoutCompany, function, entryId);
    second.line = WithoutCompanyLine;

    const QString hours = tr("Stunden");
    CKzCompanySplitReader(CKzCompanySplitReader::Format1, true)
        .read(
            first, second,
            [&](const CKzSqlRow& row, const QString* company) {
                const int operating = row.integer(QStringLiteral("operating_time"));
                const int down = row.integer(QStringLiteral("downtime"));
                operatingMinutes += operating;
                downtimeMinutes += down;
                CKzTexts* texts = CKzTexts::self();

                QList<CText> name{CText(row.text(QStringLiteral("equipment")), headingFont)};
                // A null company is a normal case for records without one; the cell then goes
                // straight from the equipment to the zone.
                if (company)
                    name << CText(*company);
                const QString zone = row.text(QStringLiteral("operating_zone"));
                if (!zone.isEmpty())
                    name << CText(zone, smallFont);

                QString line;
                const QString entry = CKzCompanySplitReader::timeText(row.text(QStringLiteral("entry_time")));
                if (!entry.isEmpty())
                    line = texts->text(60).arg(entry);
                // The two blanks separate entry from exit, so an exit time standing alone starts
                // without them.
                if (!line.isEmpty())
                    line += QStringLiteral("  ");
                const QString exit = CKzCompanySplitReader::timeText(row.text(QStringLiteral("exit_time")));
                if (!exit.isEmpty())
                    line += texts->text(61).arg(exit);
                QList<CText> timeCell;
                if (!line.isEmpty())
                    timeCell << CText(line);
                if (down != 0)
                    timeCell << CText(texts->text(62) + durationText(down) + QLatin1Char(' ') + hours);
                if (operating != 0)
                    timeCell << CText(texts->text(63) + durationText(operating) + QLatin1Char(' ') + hours);
                // The net time is left out when it would be zero or when no operating time was
                // entered. 480 minutes operating with 90 down give 390, printed as "6:30".
                if (operating > 0 && operating != down) {
                    const int performance = operating - down;
                    // The sign is set in front by hand because durationText cannot place it: 60
                    // operating and 90 down give -30, which prints as "-0:30" here but would be
                    // "0:-30" if passed on directly.
                    timeCell << CText(texts->text(67) + (performance < 0 ? QStringLiteral("-") : QString()) +
                                      durationText(std::abs(performance)) + QLatin1Char(' ') + hours);
                }

                QList<CText> remarkCell;
                const QString reasons = row.text(QStringLiteral("downtime_reasons"));
                if (!reasons.isEmpty())
                    remarkCell << CText(texts->text(64).arg(reasons));
                const QString comment = row.text(QStringLiteral("comment"));
                if (!comment.isEmpty())
                    remarkCell << CText(texts->text(68) + comment);
                // The order of the cells must match the list of target columns given after the
                // callback.
                return CKzCompanySplitReader::Cells{name, timeCell, remarkCell};
            },
            {&equipment, &times, &remarks});
}
