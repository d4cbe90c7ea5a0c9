#pragma once

#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

// Reading back printed PDF files with the poppler command-line tools.
namespace KvzTest {
// The standard output of a program run to its end.
QString runTool(const QString& program, const QStringList& arguments);
// The page count pdfinfo reports; -1 when it reports none.
int pdfPages(const QString& file);
// The text of one page (page 0: all pages) in its layout.
QString pdfPageText(const QString& file, int page);
// The words of all pages in drawing order (pdftotext -raw).
QStringList pdfWords(const QString& file);

// A word as pdftotext -bbox places it: its page (from 1) and its box in points.
struct PdfWord
{
    int page = 0;
    QRectF box;
    QString text;
};
// Every word with its box; pageSizes, when given, receives the size of every page.
QList<PdfWord> pdfWordBoxes(const QString& file, QList<QSizeF>* pageSizes = nullptr);

// A column of a printed table: its left and right edge in points.
struct PdfColumn
{
    double left = 0;
    double right = 0;
};
// The words whose boxes lie within the column (a point to spare on either side, for
// the difference between the printout's measure and the PDF's), in reading order:
// page by page, line by line from the top, left to right.
QStringList wordsWithin(const QList<PdfWord>& words, const PdfColumn& column);
// The words in reading order.
QStringList readingOrder(QList<PdfWord> words);
// The first word (with its page and edges) that lies within none of the columns;
// empty when every word lies within one.
QString firstOutside(const QList<PdfWord>& words, const QList<PdfColumn>& columns);
// The first two words of one page whose boxes share more than a little (lines may
// touch; the glyphs of two words never share much); empty when none do.
QString firstOverlap(const QList<PdfWord>& words);

// The first of the expected words that the stream does not hold in order, with
// the stream where it was looked for; empty when it holds all.
// A word may stand in the stream in pieces (a word broken over lines or pages).
QString firstMissingInOrder(const QStringList& stream, const QStringList& expected);
} // namespace KvzTest
