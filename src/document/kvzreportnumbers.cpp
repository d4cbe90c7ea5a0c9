/*
 * Works out and rewrites the number texts of reports, which hold digits, perhaps an index letter
 * and perhaps a draft mark. The static methods take a text apart or build one and touch no model;
 * the row methods read the column and hand its text to them. number and letter feed the search for
 * the highest report. setNumberText changes only the model and leaves the submit to its caller,
 * while addDigit submits what it changed.
 */
#include "kvzreportnumbers.h"

#include "ckzshared.h"
#include "kvzbusynotice.h"
#include "kvzdraftmark.h"
#include "kvzsqltablemodel.h"

#include <QCoreApplication>
#include <QList>

#include <climits>

namespace {
const QString NumberColumn = QStringLiteral("number");

// The number text cut after its digits, keeping one following character
// unless it is white space: "012b (Entwurf)" -> "012b".
QString cutAfterDigits(const QString& text, int digits)
{
    if (digits < 0)
        return QString();
    // With at most one character after the digits there is nothing to cut: "012" and "012b" come
    // back whole.
    if (text.length() <= digits + 1)
        return text;
    const QChar next = text.at(digits);
    return next.isSpace() ? text.left(digits) : text.left(digits + 1);
}

// The leading ASCII digits read as a decimal number, 0 without any.
int leadingAsciiNumber(const QString& text)
{
    qint64 value = 0;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            break;
        // Capping at INT_MAX in 64 bits keeps a long run of digits from overflowing the int
        // result.
        value = qMin<qint64>(value * 10 + (c.unicode() - '0'), INT_MAX);
    }
    return int(value);
}

} // namespace

KVZReportNumbers::KVZReportNumbers(KVZSqlTableModel* reports, KVZSqlTableModel* externalNumbers)
    : reports(reports), externalNumbers(externalNumbers)
{
}

QString KVZReportNumbers::text(int row) const
{
    return reports->data(row, NumberColumn, Qt::EditRole).toString();
}

int KVZReportNumbers::digits(const QString& text)
{
    // QChar::isDigit also accepts the digits of other scripts, while valueOf stops at them, so a
    // text can have a digit count and still the value 0.
    int count = 0;
    while (count < text.length() && text.at(count).isDigit())
        ++count;
    return count == 0 ? -1 : count;
}

int KVZReportNumbers::digits(int row) const
{
    return digits(text(row));
}

QString KVZReportNumbers::numberPart(const QString& text)
{
    return cutAfterDigits(text, digits(text));
}

QString KVZReportNumbers::numberString(int row) const
{
    return numberPart(text(row));
}

QString KVZReportNumbers::externalNumberString(int row) const
{
    const QString number = externalNumbers->data(row, NumberColumn, Qt::EditRole).toString();
    return cutAfterDigits(number, digits(number));
}

int KVZReportNumbers::valueOf(const QString& text)
{
    return leadingAsciiNumber(text);
}

QString KVZReportNumbers::widened(const QString& text, int width)
{
    const int count = digits(text);
    if (count <= 0 || count >= width)
        return text;
    // The zeros go before the whole text, so letter and mark survive: "012b (Entwurf)" has 3
    // digits and becomes "0012b (Entwurf)" at width 4.
    return QString(width - count, QLatin1Char('0')) + text;
}

QChar KVZReportNumbers::letterOf(const QString& text)
{
    const QString number = numberPart(text);
    const int count = digits(number);
    if (count > 0 && count < number.length())
        return number.at(count);
    return QChar();
}

bool KVZReportNumbers::letterBeats(QChar candidate, QChar best)
{
    if (candidate.isNull())
        return false;
    return best.isNull() || candidate.unicode() > best.unicode();
}

QChar KVZReportNumbers::letter(int row) const
{
    return letterOf(text(row));
}

int KVZReportNumbers::number(int row) const
{
    return valueOf(numberString(row));
}

QString KVZReportNumbers::withUserId(int row) const
{
    const QString number = text(row);
    const QString userId = reports->data(row, QStringLiteral("user_id"), Qt::EditRole).toString();
    if (userId.isEmpty())
        return number;
    // The user id goes before the blank that precedes the bracket: in "012 (Entwurf)" the bracket
    // is at 4, so the id "7" gives "012-7 (Entwurf)".
    const int paren = number.indexOf(QLatin1Char('('));
    if (paren > 0)
        return number.left(paren - 1) + QLatin1Char('-') + userId + number.mid(paren - 1);
    return number + QLatin1Char('-') + userId;
}

int KVZReportNumbers::maxNumber() const
{
    reports->fetch_all();
    int best = 0;
    const int rows = reports->rowCount();
    for (int row = 0; row < rows; ++row)
        best = qMax(best, number(row));
    return best;
}

int KVZReportNumbers::maxNumber(int& highest, QChar& highestLetter) const
{
    // Starting at -1 lets a row without digits, whose value is 0, still be chosen; the result
    // stays -1 only for an empty table. Among "012", "012b" and "012a" the second wins, and a full
    // tie keeps the earlier row.
    highest = -1;
    highestLetter = QChar();
    int bestRow = -1;
    reports->fetch_all();
    const int rows = reports->rowCount();
    for (int row = 0; row < rows; ++row) {
        const int value = number(row);
        const QChar rowLetter = letter(row);
        if (value > highest || (value == highest && letterBeats(rowLetter, highestLetter))) {
            highest = value;
            highestLetter = rowLetter;
            bestRow = row;
        }
    }
    return bestRow;
}

QString KVZReportNumbers::currentNumberText(const QString& text, bool locked)
{
    // The length tells whether a mark is there: "012b" has no more than one character after its
    // digits and gets the mark when open, while "012b (Entwurf)" has more and stays, so a repeated
    // call adds no second mark.
    const int count = digits(text);
    if (locked) {
        // a locked number without leading digits is not ours to cut
        if (count > 0 && text.length() > count + 1)
            return cutAfterDigits(text, count);
    } else if (text.length() <= count + 1) {
        return text + KVZDraftMark::text();
    }
    return text;
}

void KVZReportNumbers::setNumberText(int row)
{
    const QString number = text(row);
    // The flag is read from the model, so a caller that changes it must do so before this call.
    const bool locked = reports->data(row, QStringLiteral("locked"), Qt::EditRole).toBool();
    const QString result = currentNumberText(number, locked);
    if (result != number)
        reports->setData(row, NumberColumn, result, Qt::EditRole);
}

bool KVZReportNumbers::addDigit(int width)
{
    if (width < 4 || width > HighestDigits)
        return true;
    reports->fetch_all();
    const int rows = reports->rowCount();
    // The rows are collected first, so that the busy cursor and the notice appear only when
    // something has to be rewritten.
    QList<int> narrower;
    for (int row = 0; row < rows; ++row) {
        const int count = digits(row);
        if (count > 0 && count < width)
            narrower << row;
    }
    if (narrower.isEmpty())
        return true;
    CKzShared::set_busy_cursor();

    // A notice that stays up while the numbers are rewritten.
    KVZBusyNotice notice(nullptr, tr("Umstellung der Datenbank"),
                         tr("Der Baubericht Nr. %1 wird angelegt. Die Datenbank wird jetzt auf %2-stellige "
                            "Berichtsnummern umgestellt.\nDieser Vorgang kann einige Minuten dauern.")
                             .arg(width == 4 ? QStringLiteral("1000") : QStringLiteral("10000"))
                             .arg(width));

    for (int row : qAsConst(narrower))
        reports->setData(row, NumberColumn, widened(text(row), width), Qt::EditRole);
    const bool written = reports->submitAll();
    notice.close();
    CKzShared::restore_cursor();
    return written;
}

bool KVZReportNumbers::anyUserId() const
{
    reports->fetch_all();
    const int rows = reports->rowCount();
    for (int row = 0; row < rows; ++row) {
        if (!reports->data(row, QStringLiteral("user_id"), Qt::EditRole).toString().isEmpty())
            return true;
    }
    return false;
}
