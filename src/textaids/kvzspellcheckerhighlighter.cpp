#include "kvzspellcheckerhighlighter.h"

#include "kvzspellchecker.h"

#include <QHash>
#include <QSet>

#include <algorithm>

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

// Calls take(start, length) for every run of word characters, commas, carets and
// backslashes; every backslash starts a new run.
template <typename Take> void forEachPart(const QString& text, Take take)
{
    int start = -1;
    for (int i = 0; i <= text.size(); ++i) {
        const QChar c = i < text.size() ? text.at(i) : QChar();
        const bool inPart = i < text.size() && isPartCharacter(c);
        if (start >= 0 && (!inPart || c == QLatin1Char('\\'))) {
            take(start, i - start);
            start = -1;
        }
        if (inPart && start < 0)
            start = i;
    }
}

// Whether a word boundary (\b) lies before position p of the text.
bool boundaryAt(const QString& text, int p)
{
    const bool before = p > 0 && isWordCharacter(text.at(p - 1));
    const bool after = p < text.size() && isWordCharacter(text.at(p));
    return before != after;
}

bool isCommaOrWord(QChar c)
{
    return isWordCharacter(c) || c == QLatin1Char(',');
}

// Words and comma groups alternate in a part: its segments.
int segmentsOf(const QString& part)
{
    int segments = 0;
    for (int i = 0; i < part.size(); ++i)
        if (i == 0 || isWordCharacter(part.at(i)) != isWordCharacter(part.at(i - 1)))
            ++segments;
    return segments;
}

// The rejected parts, told apart by how they can stand as a whole word.
struct Rejected
{
    QSet<QString> plain;  // words and commas: found wherever they stand between two word boundaries
    QStringList anchored; // a caret in them: a regular-expression anchor
    int maxSegments = 0;
    int maxLength = 0;
};

// Where a part with carets stands as a whole word: leading carets anchor it at the
// block start and the part's length is marked there; a caret further in never matches.
void markAnchored(const QString& text, const QString& part, QList<KVZSpellCheckerHighlighter::Mark>& marks)
{
    int carets = 0;
    while (carets < part.size() && part.at(carets) == QLatin1Char('^'))
        ++carets;
    const QString rest = part.mid(carets);
    if (carets == 0 || rest.contains(QLatin1Char('^')))
        return;
    if (text.startsWith(rest) && boundaryAt(text, 0) && boundaryAt(text, rest.size()))
        marks.append({0, int(part.size())});
}

// Every whole-word stretch of every run of word characters and commas that is a
// rejected part. A stretch begins and ends at a word boundary, so it is a sequence
// of whole segments of the run; only sequences as long as a rejected part are looked up.
void markPlain(const QString& text, const Rejected& rejected, QList<KVZSpellCheckerHighlighter::Mark>& marks)
{
    // The marks of one part do not overlap: its search goes on behind each match.
    QHash<QString, int> markedUpTo;
    QVector<int> segmentStarts;
    int i = 0;
    while (i < text.size()) {
        if (!isCommaOrWord(text.at(i))) {
            ++i;
            continue;
        }
        const int runStart = i;
        segmentStarts.clear();
        for (; i < text.size() && isCommaOrWord(text.at(i)); ++i)
            if (i == runStart || isWordCharacter(text.at(i)) != isWordCharacter(text.at(i - 1)))
                segmentStarts << i;
        const int runEnd = i;
        segmentStarts << runEnd;
        const int segments = segmentStarts.size() - 1;
        for (int first = 0; first < segments; ++first) {
            const int start = segmentStarts.at(first);
            if (!boundaryAt(text, start))
                continue;
            for (int last = first; last < segments && last < first + rejected.maxSegments; ++last) {
                const int end = segmentStarts.at(last + 1);
                if (end - start > rejected.maxLength)
                    break;
                if (end - start < 2 || !boundaryAt(text, end))
                    continue;
                const QString stretch = text.mid(start, end - start);
                if (!rejected.plain.contains(stretch) || markedUpTo.value(stretch, -1) > start)
                    continue;
                marks.append({start, end - start});
                markedUpTo.insert(stretch, end);
            }
        }
    }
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
    // Each distinct part is spelled once, however often it stands in the block.
    QSet<QString> spelled;
    Rejected rejected;
    forEachPart(text, [&](int start, int length) {
        if (length < 2 || text.at(start) == QLatin1Char('\\'))
            return;
        const QString part = text.mid(start, length);
        if (spelled.contains(part))
            return;
        spelled.insert(part);
        if (spellChecker->spell(part))
            return;
        if (part.contains(QLatin1Char('^'))) {
            rejected.anchored << part;
            return;
        }
        rejected.plain.insert(part);
        rejected.maxSegments = std::max(rejected.maxSegments, segmentsOf(part));
        rejected.maxLength = std::max(rejected.maxLength, length);
    });
    for (const QString& part : qAsConst(rejected.anchored))
        markAnchored(text, part, marks);
    if (!rejected.plain.isEmpty())
        markPlain(text, rejected, marks);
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
