/*
 * Turns a mode and its bounds from the selection dialog into an ordered list of report ids and,
 * for PDF output, a file name. choose() pads both bounds to the digit count of the first report,
 * collects the matching rows, sorts them and then calls fileName() with the same padded bounds.
 * Numbers are compared as strings throughout, so the order is right only between numbers of equal
 * digit count. Nothing is kept between calls; the row indexes used inside refer to the given list.
 */
#include "kvzentryselection.h"

#include "ckzshared.h"
#include "kvzdocument.h"

#include <QCoreApplication>

#include <algorithm>

namespace {
// The last character stays even when it is a zero, so "00000" gives "0" and "0012a" gives "12a".
QString withoutLeadingZeros(QString text)
{
    while (text.size() > 1 && text.startsWith(QLatin1Char('0')))
        text.remove(0, 1);
    return text;
}

QString withUserId(const QString& number, const QString& userId)
{
    return userId.isEmpty() ? number : number + QLatin1Char('-') + userId;
}
} // namespace

void KVZEntrySelection::rangePresets(const QList<KVZSelectionReport>& reports, QString& from, QString& to)
{
    // The start values are crossed over, low for the highest and high for the lowest, so a first
    // number such as "00012" replaces both.
    QString lowest = QStringLiteral("99999");
    QString highest = QStringLiteral("00000");
    for (const KVZSelectionReport& report : reports) {
        if (highest < report.bareNumber)
            highest = report.bareNumber;
        if (report.bareNumber < lowest)
            lowest = report.bareNumber;
    }
    from = withoutLeadingZeros(lowest);
    to = withoutLeadingZeros(highest);
}

QString KVZEntrySelection::padBound(const QString& bound, int digits)
{
    // For five digits, "7" becomes "00007". A bound that is already long enough is not shortened,
    // and the -1 passed for an empty list adds nothing.
    QString padded = bound;
    for (int count = KVZDocument::entryNumberDigits(bound); count < digits; ++count)
        padded.prepend(QLatin1Char('0'));
    return padded;
}

KVZEntrySelection::Outcome KVZEntrySelection::choose(const QList<KVZSelectionReport>& reports,
                                                     const Choice& choice)
{
    // Without the padding a typed "7" would sort after "00012" and the range would miss its
    // reports.
    const int digits = reports.isEmpty() ? -1 : KVZDocument::entryNumberDigits(reports.first().numberText);
    const QString from = padBound(choice.from, digits);
    const QString to = padBound(choice.to, digits);

    QList<int> rows;
    for (int row = 0; row < reports.size(); ++row) {
        const KVZSelectionReport& report = reports.at(row);
        bool take = false;
        // A mode outside 1 to 5 takes no row, which ends in result -1 and no file name.
        switch (choice.mode) {
        case 1:
            take = true;
            break;
        case 2:
            take = report.locked == 1;
            break;
        case 3:
            take = report.locked == 0;
            break;
        case 4:
            take = row == choice.currentRow;
            break;
        case 5:
            // Both ends belong to the range. An index letter sorts behind its plain number, so an
            // upper bound of "00012" leaves out "00012a".
            take = from <= report.bareNumber && report.bareNumber <= to;
            break;
        default:
            break;
        }
        if (take)
            rows << row;
    }
    // By stored number text; under one text the later row first.
    std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) {
        const QString& ta = reports.at(a).numberText;
        const QString& tb = reports.at(b).numberText;
        return ta != tb ? ta < tb : a > b;
    });

    Outcome outcome;
    for (int row : rows)
        outcome.ids << reports.at(row).id;
    // The name is built from the choice, not from the collected ids, so it can be set although
    // result is -1.
    if (choice.outputKind == 1)
        outcome.fileName = fileName(reports, choice, from, to, &outcome.fileNameSet);
    outcome.result = outcome.ids.isEmpty() ? -1 : 1;
    return outcome;
}

QString KVZEntrySelection::fileName(const QList<KVZSelectionReport>& reports, const Choice& choice,
                                    const QString& from, const QString& to, bool* set)
{
    *set = true;
    QString name;
    switch (choice.mode) {
    case 1: {
        // value() gives a default report for an empty list, where at() would be out of range.
        KVZSelectionReport first = reports.value(0);
        KVZSelectionReport last = reports.value(reports.size() - 1);
        // The rows may run in descending order. Only the two ends are compared, and they are
        // copies, so the list keeps its order.
        if (last.bareNumber < first.bareNumber)
            std::swap(first, last);
        name = tr("%1 - Berichte %2-%3.pdf")
                   .arg(choice.projectName, withUserId(first.bareNumber, first.userId),
                        withUserId(last.bareNumber, last.userId));
        break;
    }
    case 2:
        name = tr("%1 - geschlossene Berichte.pdf").arg(choice.projectName);
        break;
    case 3:
        name = tr("%1 - Entwürfe.pdf").arg(choice.projectName);
        break;
    case 4:
        // Without a current row there is no number to put in the name, so the name is reported as
        // not set.
        if (choice.currentRow < 0 || choice.currentRow >= reports.size()) {
            *set = false;
            return QString();
        }
        name =
            tr("%1 - Bericht %2.pdf").arg(choice.projectName, reports.at(choice.currentRow).numberWithUserId);
        break;
    case 5: {
        QString fromId;
        QString toId;
        // The loop runs to the end, so among reports sharing a number the last one supplies the
        // author id. A bound that meets no report is shown without an id.
        for (const KVZSelectionReport& report : reports) {
            if (report.bareNumber == from)
                fromId = report.userId;
            if (report.bareNumber == to)
                toId = report.userId;
        }
        name = tr("%1 - Berichte %2-%3.pdf")
                   .arg(choice.projectName, withUserId(from, fromId), withUserId(to, toId));
        break;
    }
    default:
        *set = false;
        return QString();
    }
    return CKzShared::safeFileName(name);
}
