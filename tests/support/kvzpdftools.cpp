/*
 * Runs command-line programs on a PDF and turns their output into page counts, word lists and word
 * boxes, which the other functions check for position, overlap and order. pdfWordBoxes supplies
 * the PdfWord entries for the column and overlap checks, while firstMissingInOrder takes plain
 * word lists such as those of pdfWords or readingOrder. These checks return an empty string when
 * they find nothing, otherwise a description of the first finding.
 */
#include "kvzpdftools.h"

#include "kvztestsupport.h"

#include <QProcess>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <algorithm>

namespace KvzTest {
QString runTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // The exit code is not looked at: a program that cannot start yields an empty string, from
    // which pdfPages makes -1.
    process.waitForFinished(WatchdogMs);
    return QString::fromUtf8(process.readAllStandardOutput());
}

int pdfPages(const QString& file)
{
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                                          .match(runTool(QStringLiteral("pdfinfo"), {file}));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

QString pdfPageText(const QString& file, int page)
{
    QStringList args{QStringLiteral("-layout")};
    if (page > 0)
        args << "-f" << QString::number(page) << "-l" << QString::number(page);
    return runTool(QStringLiteral("pdftotext"), args << file << QStringLiteral("-"));
}

QStringList pdfWords(const QString& file)
{
    return runTool(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), file, QStringLiteral("-")})
        .split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

QList<PdfWord> pdfWordBoxes(const QString& file, QList<QSizeF>* pageSizes)
{
    QXmlStreamReader xml(
        runTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), file, QStringLiteral("-")}));
    QList<PdfWord> words;
    int page = 0;
    // Reads from the element the reader stands on, so the box must be taken before readElementText
    // moves on to the end tag. A missing attribute counts as 0.
    const auto number = [&](const char* name) {
        return xml.attributes().value(QLatin1String(name)).toDouble();
    };
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("page")) {
            ++page;
            if (pageSizes)
                *pageSizes << QSizeF(number("width"), number("height"));
        } else if (xml.name() == QLatin1String("word")) {
            PdfWord word;
            word.page = page;
            word.box =
                QRectF(QPointF(number("xMin"), number("yMin")), QPointF(number("xMax"), number("yMax")));
            word.text = xml.readElementText();
            words << word;
        }
    }
    return words;
}

namespace {
constexpr double ColumnSlack = 1.0;

bool within(const PdfWord& word, const PdfColumn& column)
{
    // With the slack, a column from 100 to 200 takes words between 99 and 201.
    return word.box.left() >= column.left - ColumnSlack && word.box.right() <= column.right + ColumnSlack;
}
} // namespace

QStringList wordsWithin(const QList<PdfWord>& words, const PdfColumn& column)
{
    QList<PdfWord> inside;
    for (const PdfWord& word : words)
        if (within(word, column))
            inside << word;
    return readingOrder(inside);
}

QStringList readingOrder(QList<PdfWord> words)
{
    std::stable_sort(words.begin(), words.end(), [](const PdfWord& a, const PdfWord& b) {
        if (a.page != b.page)
            return a.page < b.page;
        // Tops are compared in whole points, so words at 100.1 and 100.4 both count as 100 and go
        // by their left edge.
        if (qRound(a.box.top()) != qRound(b.box.top()))
            return a.box.top() < b.box.top();
        return a.box.left() < b.box.left();
    });
    QStringList texts;
    for (const PdfWord& word : words)
        texts << word.text;
    return texts;
}

QString firstOutside(const QList<PdfWord>& words, const QList<PdfColumn>& columns)
{
    for (const PdfWord& word : words) {
        if (std::none_of(columns.cbegin(), columns.cend(),
                         [&](const PdfColumn& column) { return within(word, column); }))
            return QStringLiteral("%1 on page %2 at %3..%4")
                .arg(word.text)
                .arg(word.page)
                .arg(word.box.left())
                .arg(word.box.right());
    }
    return QString();
}

QString firstOverlap(const QList<PdfWord>& words)
{
    for (int i = 0; i < words.size(); ++i) {
        const PdfWord& word = words.at(i);
        // Words come page by page.
        for (int j = i + 1; j < words.size() && words.at(j).page == word.page; ++j) {
            const PdfWord& other = words.at(j);
            const QRectF both = word.box.intersected(other.box);
            const double smaller =
                std::min(word.box.width() * word.box.height(), other.box.width() * other.box.height());
            // Measured against the smaller box, so a short word on a long one counts. For boxes of
            // 10 x 10 and 40 x 10 the limit is 30: a shared strip 2 wide (20) passes, one 4 wide
            // (40) is reported.
            if (both.width() * both.height() > 0.3 * smaller)
                return QStringLiteral("%1 over %2 on page %3").arg(word.text, other.text).arg(word.page);
        }
    }
    return QString();
}

namespace {
// The position after the tokens from `from` on that spell `word` one after the
// other; -1 when they do not.
int spelled(const QStringList& stream, int from, QString word)
{
    // An empty token ends the loop, since every word starts with it and it would use up nothing.
    int next = from;
    while (!word.isEmpty() && next < stream.size() && !stream.at(next).isEmpty() &&
           word.startsWith(stream.at(next))) {
        word.remove(0, stream.at(next).size());
        ++next;
    }
    return word.isEmpty() && next > from ? next : -1;
}

// The stream position after the word matched from `at`: whole, or in pieces that
// follow each other (the lines of a word broken in its column), where a page break
// may put the page's other columns and furniture before the rest; -1 when its first
// piece does not stand at `at`.
int matchAt(const QStringList& stream, int at, const QString& word)
{
    const QString& first = stream.at(at);
    if (first == word)
        return at + 1;
    if (first.isEmpty() || !word.startsWith(first))
        return -1;
    QString rest = word.mid(first.size());
    int next = at + 1;
    while (!rest.isEmpty() && next < stream.size() && !stream.at(next).isEmpty() &&
           rest.startsWith(stream.at(next))) {
        rest.remove(0, stream.at(next).size());
        ++next;
    }
    if (rest.isEmpty())
        return next;
    // For "Baustelle" in the stream "Bau", "12", "stelle", the loop above stops at "12"; this one
    // finds "stelle" at 2 and returns 3.
    for (int j = next; j < stream.size(); ++j) {
        const int after = spelled(stream, j, rest);
        if (after >= 0)
            return after;
    }
    return -1;
}
} // namespace

QString firstMissingInOrder(const QStringList& stream, const QStringList& expected)
{
    int at = 0;
    for (int i = 0; i < expected.size(); ++i) {
        const QString& word = expected.at(i);
        // The match that ends first: a piece of another word may start a false one.
        int after = -1;
        // A match from j ends at j + 1 or later, so starts at or past after cannot do better. For
        // "Bau" in "B", "Bau", "au", the start at 0 ends at 3 in pieces, but the whole word at 1
        // ends at 2 and wins.
        for (int j = at; j < stream.size() && (after < 0 || j < after); ++j) {
            const int end = matchAt(stream, j, word);
            if (end >= 0 && (after < 0 || end < after))
                after = end;
        }
        if (after < 0)
            return QStringLiteral("%1 after \"%2\", looked for from \"%3\"")
                .arg(word, expected.mid(std::max(0, i - 6), std::min(i, 6)).join(' '),
                     stream.mid(std::max(0, at - 6), 12).join(' '));
        // The next word is looked for behind this match; tokens passed over in between are
        // allowed.
        at = after;
    }
    return QString();
}
} // namespace KvzTest
