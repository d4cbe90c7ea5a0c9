/*
 * Turns a locale's short date format into one with padded days and months and four-digit years,
 * walking it run by run; both of() functions write their dates through it and give an empty text
 * for an invalid value.
 */
#include "kvzdatetext.h"

namespace {
// A run of one letter in a date format, widened: "d" to "dd", "M" to "MM", "yy" to "yyyy".
QString widened(QChar letter, int length)
{
    if ((letter == QLatin1Char('d') || letter == QLatin1Char('M')) && length == 1)
        length = 2;
    else if (letter == QLatin1Char('y') && length == 2)
        length = 4;
    return QString(length, letter);
}
} // namespace

QString KVZDateText::format(const QLocale& locale)
{
    const QString shortFormat = locale.dateFormat(QLocale::ShortFormat);
    QString result;
    // Text between single quotes is literal in a date format, so its letters are copied unwidened.
    // A doubled quote toggles twice and leaves the state as it was.
    bool quoted = false;
    for (int at = 0; at < shortFormat.size();) {
        const QChar c = shortFormat.at(at);
        if (c == QLatin1Char('\'')) {
            quoted = !quoted;
            result += c;
            ++at;
            continue;
        }
        // "d.M.yy" is read as the runs d, ., M, ., yy and becomes "dd.MM.yyyy"; a longer run such
        // as "MMM" stays.
        int length = 1;
        while (at + length < shortFormat.size() && shortFormat.at(at + length) == c)
            ++length;
        result += quoted ? QString(length, c) : widened(c, length);
        at += length;
    }
    return result;
}

QString KVZDateText::of(const QDate& date, const QLocale& locale)
{
    return date.isValid() ? locale.toString(date, format(locale)) : QString();
}

QString KVZDateText::of(const QDateTime& moment, const QLocale& locale)
{
    if (!moment.isValid())
        return QString();
    return of(moment.date(), locale) + QLatin1Char(' ') +
           locale.toString(moment.time(), QLocale::ShortFormat);
}
