/*
 * Reads one line of an FTP folder listing into a KVZFtpEntry. parseLine() strips the line end,
 * tries the Unix layout and then the DOS layout, and writes to the caller's entry only when one of
 * them fits. Unix lines may lack the year, so the current date is passed down to unixDate() to
 * work it out.
 */
#include "kvzftplistparser.h"

#include "kvzclock.h"

#include <QRegularExpression>
#include <QStringList>

namespace {
int monthOf(const QString& name)
{
    static const QStringList months{"jan", "feb", "mar", "apr", "may", "jun",
                                    "jul", "aug", "sep", "oct", "nov", "dec"};
    // indexOf() gives -1 for an unknown name, which becomes 0; "Jan" gives 1.
    return months.indexOf(name.left(3).toLower()) + 1;
}

// "Jan 5 12:00" (this year or the last) or "Jan 5 2023".
QDateTime unixDate(const QString& month, const QString& day, const QString& yearOrTime, const QDate& today)
{
    const int m = monthOf(month);
    if (m == 0)
        return QDateTime();
    if (yearOrTime.contains(QLatin1Char(':'))) {
        const QTime time = QTime::fromString(yearOrTime, QStringLiteral("H:mm"));
        QDate date(today.year(), m, day.toInt());
        // A line with a time has no year. On 10 January 2024 "Dec 28 12:00" would first be 28
        // December 2024, which lies ahead, so it becomes 2023. One day of tolerance keeps files
        // from a server whose clock or time zone is ahead.
        if (date > today.addDays(1))
            date = date.addYears(-1);
        return QDateTime(date, time);
    }
    return QDateTime(QDate(yearOrTime.toInt(), m, day.toInt()), QTime(0, 0));
}

bool parseUnix(const QString& line, KVZFtpEntry* entry, const QDate& today)
{
    // Captures type, size, month, day, time or year, and name. One or two columns may stand
    // between link count and size, for servers that leave out the group. Exactly one blank is
    // taken before the name, so further leading blanks stay part of it.
    static const QRegularExpression unixLine(QStringLiteral(
        R"(^([-dlbcps])[-rwxsStT]{9}[+@.]?\s+\d+\s+(?:\S+\s+){1,2}(\d+)\s+(\w{3})\s+(\d{1,2})\s+(\d{1,2}:\d{2}|\d{4})\s(.+)$)"));
    const QRegularExpressionMatch m = unixLine.match(line);
    if (!m.hasMatch())
        return false;
    const QChar type = m.captured(1).at(0);
    QString name = m.captured(6);
    if (type == QLatin1Char('l')) {
        const int arrow = name.indexOf(QLatin1String(" -> "));
        // "a -> b" keeps only "a", the link's own name. An arrow at position 0 is left alone, as
        // cutting there would leave no name.
        if (arrow > 0)
            name.truncate(arrow);
    }
    entry->name = name;
    entry->size = m.captured(2).toLongLong();
    entry->isDir = type == QLatin1Char('d');
    entry->isSymLink = type == QLatin1Char('l');
    // Devices, pipes and sockets match the pattern too, but set none of the three flags.
    entry->isFile = type == QLatin1Char('-');
    entry->lastModified = unixDate(m.captured(3), m.captured(4), m.captured(5), today);
    return true;
}

bool parseDos(const QString& line, KVZFtpEntry* entry)
{
    // Fits lines such as "01-05-23  03:15PM  <DIR>  fotos", with the month before the day.
    static const QRegularExpression dos(QStringLiteral(
        R"(^(\d{2})-(\d{2})-(\d{2,4})\s+(\d{1,2}):(\d{2})\s*([AaPp][Mm])?\s+(<DIR>|\d+)\s+(.+)$)"));
    const QRegularExpressionMatch m = dos.match(line);
    if (!m.hasMatch())
        return false;
    int year = m.captured(3).toInt();
    // Two digits are split at 70: 69 becomes 2069 and 70 becomes 1970.
    if (m.captured(3).size() == 2)
        year += year < 70 ? 2000 : 1900;
    // The remainder makes 12 AM hour 0 and, with 12 added, 12 PM hour 12; 03 PM gives 15. Without
    // AM or PM the hour is taken as it stands.
    int hour = m.captured(4).toInt() % 12;
    if (m.captured(6).isEmpty())
        hour = m.captured(4).toInt();
    else if (m.captured(6).at(0).toLower() == QLatin1Char('p'))
        hour += 12;
    entry->name = m.captured(8);
    entry->isDir = m.captured(7) == QLatin1String("<DIR>");
    entry->isFile = !entry->isDir;
    entry->isSymLink = false;
    entry->size = entry->isDir ? 0 : m.captured(7).toLongLong();
    entry->lastModified = QDateTime(QDate(year, m.captured(1).toInt(), m.captured(2).toInt()),
                                    QTime(hour, m.captured(5).toInt()));
    return true;
}
} // namespace

bool KVZFtpListParser::parseLine(const QString& text, KVZFtpEntry* entry, const QDate& today)
{
    QString line = text;
    // Handles "\r\n" as well as a single character, so no line end gets into the name.
    while (line.endsWith(QLatin1Char('\r')) || line.endsWith(QLatin1Char('\n')))
        line.chop(1);
    KVZFtpEntry parsed;
    // An invalid today falls back to the program's clock; a valid one fixes the year guess to a
    // chosen day.
    if (!parseUnix(line, &parsed, today.isValid() ? today : KVZClock::today()) && !parseDos(line, &parsed))
        return false;
    // The folder itself and its parent are no content, so they are turned down like an unreadable
    // line.
    if (parsed.name == QLatin1String(".") || parsed.name == QLatin1String(".."))
        return false;
    *entry = parsed;
    return true;
}
