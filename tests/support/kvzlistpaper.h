#pragma once

#include "ckzconfig.h"
#include "ckzprintoutreport.h"
#include "kvzpdftools.h"

#include <QPrinter>
#include <QtTest>

#include <array>

// Reading the list printouts back from their PDF files, in the two set-ups they are
// read in: the configured defaults, and a 13 pt contents font with 6 mm margins.
namespace KvzTest {
inline void addListSetups()
{
    QTest::addColumn<int>("pointSize"); // 0: as configured
    QTest::addColumn<int>("margin");    // millimetres, 0: as configured
    QTest::newRow("defaults") << 0 << 0;
    QTest::newRow("13 pt, 6 mm margins") << 13 << 6;
}

inline void applyListSetup(int pointSize, int margin)
{
    CKzConfig* config = CKzConfig::self();
    config->set_default_values();
    if (pointSize > 0)
        config->contentsFont.setPointSize(pointSize);
    if (margin > 0)
        config->leftMargin = config->rightMargin = config->topMargin = config->bottomMargin = margin;
}

// Where a printout's device pixel lies on its PDF page, in points: the printable
// area, where the pixels begin, lies a little inside the paper.
struct PdfPlace
{
    double left = 0;
    double top = 0;
    double x(int pixels) const { return left + pixels * 72.0 / CKzPrintout::FileResolution; }
    double y(int pixels) const { return top + pixels * 72.0 / CKzPrintout::FileResolution; }
};

inline PdfPlace pdfPlace()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setResolution(CKzPrintout::FileResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    const QRectF page = printer.pageRect(QPrinter::Point);
    return {page.left(), page.top()};
}

// The words of a printout's PDF into words, after what every list must show: the
// pages it counted, no word over another and none beside the print area. Answers
// the first fault, empty when there is none.
inline QString readBack(const QString& file, const CKzPrintout& list, QList<PdfWord>& words)
{
    if (pdfPages(file) != list.pages)
        return QStringLiteral("%1 pages, %2 counted").arg(pdfPages(file)).arg(list.pages);
    words = pdfWordBoxes(file);
    const QString overlap = firstOverlap(words);
    if (!overlap.isEmpty())
        return overlap;
    const PdfPlace place = pdfPlace();
    return firstOutside(words, {{place.x(list.marginLeft), place.x(list.marginLeft + list.printWidth)}});
}

// The first page whose title line (above the table) holds the word; 0 when none does.
inline int pageTitled(const QList<PdfWord>& words, const CKzPrintoutReport& list, const QString& word)
{
    const double below = pdfPlace().y(list.contentTop + list.infoHeight);
    for (const PdfWord& each : words)
        if (each.text == word && each.box.center().y() < below)
            return each.page;
    return 0;
}

// The words of the pages first to last between the title line and the foot.
inline QList<PdfWord> tableWords(const QList<PdfWord>& words, const CKzPrintoutReport& list, int first,
                                 int last)
{
    const PdfPlace place = pdfPlace();
    QList<PdfWord> table;
    for (const PdfWord& word : words)
        if (word.page >= first && word.page <= last &&
            word.box.center().y() > place.y(list.contentTop + list.infoHeight) &&
            word.box.center().y() < place.y(list.contentBottom))
            table << word;
    return table;
}

// Three columns at their left edges and widths in device pixels.
inline QList<PdfColumn> pdfColumns(const std::array<int, 3>& x, const std::array<int, 3>& widths)
{
    const PdfPlace place = pdfPlace();
    QList<PdfColumn> columns;
    for (int k = 0; k < 3; ++k)
        columns << PdfColumn{place.x(x[k]), place.x(x[k] + widths[k])};
    return columns;
}
} // namespace KvzTest
