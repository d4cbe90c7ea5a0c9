#include "kvzspellcheckerhighlighter.h"

#include "kvzspellchecker.h"

#include <QRegularExpression>

namespace {
// A character of \w: a letter, a digit or the underscore.
bool isWordCharacter(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

bool isPartCharacter(QChar c)
{
    return isWordCharacter(c) || c == QLatin1Char(',') || c == QLatin1Char('^') || c == QLatin1Char('\\');
}

// The runs of word characters, commas, carets and backslashes; every backslash starts a
// new run.
QStringList partsOf(const QString& text)
{
    QStringList parts;
    int start = -1;
    for (int i = 0; i <= text.size(); ++i) {
        const QChar c = i < text.size() ? text.at(i) : QChar();
        const bool inPart = i < text.size() && isPartCharacter(c);
        if (start >= 0 && (!inPart || c == QLatin1Char('\\'))) {
            parts << text.mid(start, i - start);
            start = -1;
        }
        if (inPart && start < 0)
            start = i;
    }
    return parts;
}

// Whether a word boundary (\b) lies before position p of the text.
bool boundaryAt(const QString& text, int p)
{
    const bool before = p > 0 && isWordCharacter(text.at(p - 1));
    const bool after = p < text.size() && isWordCharacter(text.at(p));
    return before != after;
}

// Every place where the part stands as a whole word: a word boundary before and behind it.
QList<int> wholeWordsOf(const QString& text, const QString& part)
{
    QList<int> starts;
    if (part.contains(QLatin1Char('^'))) {
        // A caret keeps its meaning as an anchor.
        const QRegularExpression word(QStringLiteral("\\b") + part + QStringLiteral("\\b"),
                                      QRegularExpression::UseUnicodePropertiesOption);
        QRegularExpressionMatchIterator it = word.globalMatch(text);
        while (it.hasNext())
            starts << it.next().capturedStart();
        return starts;
    }
    for (int q = text.indexOf(part); q >= 0;) {
        const bool whole = boundaryAt(text, q) && boundaryAt(text, q + part.size());
        if (whole)
            starts << q;
        q = text.indexOf(part, q + (whole ? part.size() : 1));
    }
    return starts;
}
} // namespace

KVZSpellCheckerHighlighter::KVZSpellCheckerHighlighter(QTextDocument* document) : QSyntaxHighlighter(document)
{
}

QList<KVZSpellCheckerHighlighter::Mark> KVZSpellCheckerHighlighter::misspellings(const QString& text)
{
    QList<Mark> marks;
    if (!spellChecker || !spellChecker->active())
        return marks;
    QStringList rejected;
    for (const QString& part : partsOf(text)) {
        if (part.size() < 2 || part.startsWith(QLatin1Char('\\')) || rejected.contains(part) ||
            spellChecker->spell(part))
            continue;
        rejected << part;
        for (int start : wholeWordsOf(text, part))
            marks.append({start, int(part.size())});
    }
    return marks;
}

void KVZSpellCheckerHighlighter::highlightBlock(const QString& text)
{
    const QList<Mark> marks = misspellings(text);
    if (marks.isEmpty())
        return;
    QTextCharFormat mark;
    mark.setUnderlineColor(Qt::red);
    mark.setUnderlineStyle(QTextCharFormat::DashUnderline);
    for (const Mark& m : marks)
        setFormat(m.start, m.length, mark);
}
