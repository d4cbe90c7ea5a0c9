/*
 * Gathers the time rows of one workforce row as five parallel cells of text lines and hands them
 * to the caller's columns. addTimeRow puts one line into every cell, an empty one where there is
 * nothing to print, so that lines with the same index belong together. It also keeps the running
 * sums, which closeRow prints and resets before the next row.
 */
#include "ckzworkforcecells.h"

#include <QLocale>

const int CKzWorkforceCells::MaxPersonTypeStringLength = 25;

CKzWorkforceCells::Words CKzWorkforceCells::printedWords(const QString& clock)
{
    //: A row's sum of persons, beside its count: written as in the printout text "%1 Personen"
    const QString one = tr("Person");
    //: A row's sum of persons, beside its count: written as in the printout text "%1 Personen"
    const QString more = tr("Personen");
    //: After hours, as in "7,50 Mannstunden": written as in the printout text "%1 Mannstunden"
    const QString manHours = tr("Mannstunden");
    // The order follows the members of Words; since they are all strings, a swapped pair would
    // still compile.
    return {one, more, manHours, tr("min"), clock};
}

CKzWorkforceCells::CKzWorkforceCells(const Words& words, const QFont& smallFont)
    : words(words), smallFont(smallFont)
{
}

QString CKzWorkforceCells::hoursText(double hours) const
{
    return QLocale().toString(hours, 'f', 2) + QLatin1Char(' ') + words.manHours;
}

QString CKzWorkforceCells::personType(const QString& type)
{
    // The dots count towards the maximum: 25 characters stay as they are, 26 become the first 22
    // and "...".
    if (type.size() <= MaxPersonTypeStringLength)
        return type;
    return type.left(MaxPersonTypeStringLength - 3) + QStringLiteral("...");
}

void CKzWorkforceCells::addTimeRow(int persons, const QString& type, const QString& from, const QString& to,
                                   int breaks, double hours)
{
    // A time needs both ends; with one missing the cell stays empty, and so does the break below,
    // whatever its length.
    const QString time = from.isEmpty() || to.isEmpty()
                             ? QString()
                             : from + QLatin1Char('-') + to + QLatin1Char(' ') + words.clock;
    personCells << CText(persons > 0 ? QString::number(persons) : QString());
    typeCells << CText(personType(type));
    timeCells << CText(time, smallFont);
    breakCells << CText(breaks > 0 && !time.isEmpty()
                            ? QStringLiteral("(- %1 %2)").arg(breaks).arg(words.minutes)
                            : QString(),
                        smallFont);
    hourCells << CText(hours > 0 ? hoursText(hours) : QString());
    personSum += persons;
    // Hours are added as passed, not multiplied by persons: 2 persons with 7.5 and 3 persons with
    // 8 sum to 5 persons and 15.5 hours.
    hourSum += hours;
}

void CKzWorkforceCells::closeRow(Column& persons, Column& types, Column& times, Column& breaks, Column& hours)
{
    // Persons, types and hours each get the blank line and a sum line, so the sums stay level;
    // times and breaks have no sum and get neither. Hours without persons leave the count and its
    // word empty.
    if (personSum > 0 || hourSum > 0) {
        const bool people = personSum > 0;
        personCells << CText(QString()) << CText(people ? QString::number(personSum) : QString());
        typeCells << CText(QString())
                  << CText(!people          ? QString()
                           : personSum == 1 ? words.person
                                            : words.persons);
        hourCells << CText(QString()) << CText(hourSum > 0 ? hoursText(hourSum) : QString());
    }
    // Each column grows by one element, the whole cell, even when no time row was added, so the
    // five columns stay equally long.
    persons << personCells;
    types << typeCells;
    times << timeCells;
    breaks << breakCells;
    hours << hourCells;
    personCells.clear();
    typeCells.clear();
    timeCells.clear();
    breakCells.clear();
    hourCells.clear();
    personSum = 0;
    hourSum = 0;
}
