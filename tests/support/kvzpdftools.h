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

// The first of the expected words that the stream does not hold in order, with
// the stream where it was looked for; empty when it holds all.
// A word may stand in the stream in pieces (a word broken over lines or pages).
QString firstMissingInOrder(const QStringList& stream, const QStringList& expected);
} // namespace KvzTest
