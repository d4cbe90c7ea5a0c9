#include "kvzwholewordexpression.h"

#include <QVector>

namespace {
bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c.isMark() || c == QLatin1Char('_');
}

// The index of the "]" that closes the character class opened at `open`.
int classEnd(const QString& term, int open)
{
    int i = open + 1;
    if (i < term.size() && term.at(i) == QLatin1Char('^'))
        ++i;
    if (i < term.size() && term.at(i) == QLatin1Char(']'))
        ++i;
    for (; i < term.size(); ++i) {
        if (term.at(i) == QLatin1Char('\\'))
            ++i;
        else if (term.at(i) == QLatin1Char(']'))
            return i;
    }
    return term.size();
}

// The largest count of the repetition "{n}", "{n,}", "{,m}" or "{n,m}" opened at
// `open` (an open end counts one more than its start), and `close` its "}"; -1
// when the brace opens no repetition.
int repetitionCount(const QString& term, int open, int* close)
{
    int numbers[2] = {-1, -1};
    int part = 0;
    for (int i = open + 1; i < term.size(); ++i) {
        const QChar c = term.at(i);
        if (c.isDigit()) {
            numbers[part] = qMin(qMax(numbers[part], 0) * 10 + c.digitValue(), 1000000);
        } else if (c == QLatin1Char(',') && part == 0) {
            part = 1;
        } else if (c == QLatin1Char('}')) {
            if (numbers[0] < 0 && numbers[1] < 0)
                return -1;
            *close = i;
            if (part == 0)
                return numbers[0];
            return numbers[1] < 0 ? numbers[0] + 1 : qMax(numbers[0], numbers[1]);
        } else {
            return -1;
        }
    }
    return -1;
}
} // namespace

KVZWholeWordExpression::KVZWholeWordExpression(const QString& term)
{
    if (!withinBounds(term))
        return;
    expression = QRegExp(QStringLiteral("\\b") + term + QStringLiteral("\\b"), Qt::CaseSensitive);
    usable = expression.isValid();
    // What looks past a window's end is only trusted at the end of the text.
    endAnchor = term.contains(QLatin1Char('$')) || term.contains(QLatin1String("(?"));
    reachLength = qBound(128, 2 * term.size(), 512);
}

// The expression engine copies a group once for every count of its repetition,
// so the states are counted the same way, group by group.
bool KVZWholeWordExpression::withinBounds(const QString& term)
{
    if (term.size() > MaxTermLength)
        return false;
    struct Group
    {
        double states = 0;
        double last = 0; // the states of the last atom, which a repetition copies
    };
    QVector<Group> groups(1);
    for (int i = 0; i < term.size(); ++i) {
        const QChar c = term.at(i);
        double atom = 1;
        if (c == QLatin1Char('\\')) {
            ++i;
        } else if (c == QLatin1Char('[')) {
            i = classEnd(term, i);
        } else if (c == QLatin1Char('(')) {
            if (groups.size() > MaxNesting)
                return false;
            groups.append(Group());
            continue;
        } else if (c == QLatin1Char(')') && groups.size() > 1) {
            atom = groups.takeLast().states;
        } else if (c == QLatin1Char('|')) {
            groups.last().last = 0;
            continue;
        } else if (c == QLatin1Char('*') || c == QLatin1Char('+') || c == QLatin1Char('?')) {
            continue;
        } else if (c == QLatin1Char('{')) {
            int close = i;
            const int count = repetitionCount(term, i, &close);
            if (count >= 0) {
                Group& group = groups.last();
                group.states += group.last * (count - 1);
                group.last *= count;
                if (group.states > MaxStates)
                    return false;
                i = close;
                continue;
            }
        }
        Group& group = groups.last();
        group.states += atom;
        group.last = atom;
        if (group.states > MaxStates)
            return false;
    }
    return true;
}

bool KVZWholeWordExpression::foundIn(const QString& text) const
{
    if (!usable)
        return false;
    if (text.size() <= 3 * reachLength)
        return search(text, 0, QRegExp::CaretAtZero) != -1;
    // Each window holds every match that starts in its first reach() characters
    // and spans at most reach(): the next window starts reach() further on.
    for (int start = 0; start < text.size(); start += reachLength) {
        bool exact = false;
        const int end = windowEnd(text, start, &exact);
        if (foundInWindow(text, start, end, exact))
            return true;
        if (end == text.size())
            break;
    }
    return false;
}

// The first word end between two and three reaches from the start (exact: a word
// boundary there reads the same in the window as in the text); else the cut at
// two reaches.
int KVZWholeWordExpression::windowEnd(const QString& text, int start, bool* exact) const
{
    const int from = start + 2 * reachLength;
    *exact = true;
    if (from >= text.size())
        return text.size();
    const int last = qMin(text.size(), start + 3 * reachLength);
    for (int p = from; p < last; ++p) {
        if (isWordChar(text.at(p - 1)) && !isWordChar(text.at(p)))
            return p;
    }
    if (last == text.size())
        return last;
    *exact = false;
    return from;
}

bool KVZWholeWordExpression::foundInWindow(const QString& text, int start, int end, bool exactEnd) const
{
    // One character before the window, so that a boundary at its start reads true.
    const int from = qMax(0, start - 1);
    const QString window = text.mid(from, end - from);
    const QRegExp::CaretMode caret = start == 0 ? QRegExp::CaretAtZero : QRegExp::CaretWontMatch;
    const int position = search(window, start - from, caret);
    if (position < 0)
        return false;
    const bool endTrusted = end == text.size() || (exactEnd && !endAnchor);
    return endTrusted || position + expression.matchedLength() < window.size();
}

int KVZWholeWordExpression::search(const QString& text, int offset, QRegExp::CaretMode caret) const
{
    longestText = qMax(longestText, text.size());
    return expression.indexIn(text, offset, caret);
}
