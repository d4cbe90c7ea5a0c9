/*
 * Prints a section of three columns, shrinking the contents font until the table fits its page
 * width. The table is tried at the current size and then one point smaller each time; if the
 * smallest size fails too, words are broken inside and the rows are drawn with fixed widths. The
 * fitting loop takes both ways of drawing as callbacks, which see the lowered size through the
 * shared contents font. Word breaking measures with the painter, so it depends on the font set
 * there.
 */
#include "ckzcolumnwidths.h"
#include "ckzprintgeometry.h"
#include "ckzprintoutreport.h"
#include "kvzmessagebox.h"

#include <QFontMetricsF>
#include <QPainter>

namespace {
// The loop runs while the size is above this, so 6 is itself the last size tried.
constexpr int SmallestTriedSize = 6;
// Both values are answers of the table callback: the first asks for a smaller font, the second
// ends the attempt.
constexpr int NotFitting = -2;
constexpr int NothingToPrint = -1;
// Texts estimated at no more than 90 percent of the width skip the exact measuring.
constexpr double ClearlyNarrower = 0.9;
} // namespace

int CKzPrintoutReport::drawTable4ThreeColumns(QPainter& painter, const QString& title,
                                              const QString& extraHeading, const Column& c1, const Column& c2,
                                              const Column& c3, double r1, double r2, double r3)
{
    QList<CText> heading{CText(title)};
    if (!extraHeading.isEmpty())
        heading << CText(extraHeading, smallFont);
    heading = fitHeading(painter, heading);
    return fitThreeColumns(
        title, [&] { return draw_table(painter, heading, c1, c2, c3, r1, r2, r3); },
        [&] {
            // Three gaps are set aside along with the heading. With a print width of 700, a
            // heading of 150 and gaps of 10, the columns share 520 in the ratio r1:r2:r3.
            const int available = printWidth - headingWidth - 3 * gapWidth;
            const std::array<int, 3> widths = CKzColumnWidths::ratioShares(available, {r1, r2, r3});
            drawThreeColumnRows(painter, heading, breakWideWords(painter, c1, widths[0]),
                                breakWideWords(painter, c2, widths[1]),
                                breakWideWords(painter, c3, widths[2]), widths);
        });
}

// Answers 0 for nothing to print, 1 when the size was kept and 2 when it was lowered. Entering at
// 10 points and fitting first at 8, it answers 2 and leaves the font at 10 again.
int CKzPrintoutReport::fitThreeColumns(const QString& title, const std::function<int()>& table,
                                       const std::function<void()>& atLastSize)
{
    const QFont entryFont = contentsFont;
    int size = contentsFont.pointSize();
    bool lowered = false;
    int answer = table();
    while (answer == NotFitting && size > SmallestTriedSize) {
        contentsFont.setPointSize(--size);
        lowered = true;
        answer = table();
    }
    if (answer == NothingToPrint)
        return 0;
    if (answer == NotFitting) {
        // Printed all the same, with words broken inside, rather than left out.
        atLastSize();
        // Messages are tied to the drawing pass, so other passes over the same section stay
        // silent.
        if (drawingPass)
            KVZMessageBox::critical(
                nullptr, tr("Fehler"),
                tr("Der Bereich %1 konnte nicht formatiert werden.\nBitte wählen Sie eine "
                   "Schriftgröße kleiner als 6-Punktschrift.")
                    .arg(title));
    } else if (lowered && drawingPass) {
        KVZMessageBox::warning(
            nullptr, tr("Warnung"),
            tr("Der Bereich %1 konnte nicht formatiert werden.\n Die Schriftgröße wurde herabgesetzt.")
                .arg(title));
    }
    // The lowered size belongs to this section; without this the next one would start with it.
    contentsFont = entryFont;
    printed = true;
    return lowered ? 2 : 1;
}

CKzPrintoutReport::Column CKzPrintoutReport::breakWideWords(QPainter& painter, const Column& column,
                                                            int width) const
{
    return breakWideWords(painter, column, width, contentsFont);
}

// The heading is passed as a column of one cell. The result has as many cells as the input, so
// first() finds one.
QList<CText> CKzPrintoutReport::fitHeading(QPainter& painter, const QList<CText>& heading) const
{
    // A heading may run into the gap; a word that would reach the table is broken.
    return breakWideWords(painter, {heading}, headingWidth + gapWidth, headingFont).first();
}

// Cells and their items keep their number and order, so row indices still match the other columns.
// Only line breaks are added to the texts.
CKzPrintoutReport::Column CKzPrintoutReport::breakWideWords(QPainter& painter, const Column& column,
                                                            int width, const QFont& cellFont) const
{
    Column result;
    for (const QList<CText>& cell : column) {
        QList<CText> broken;
        for (CText item : cell) {
            painter.setFont(item.ownFont ? item.font : cellFont);
            // The painter's measure decides; the widest character only passes over
            // the many texts too short to be wider, which is much quicker.
            const qreal widestChar = QFontMetricsF(painter.font(), painter.device()).maxWidth();
            // With a width of 100 and a widest character of 12, seven characters (84) pass
            // unmeasured, while eight (96) exceed 90 and are measured.
            const auto wider = [&](const QString& text) {
                return text.size() * widestChar > ClearlyNarrower * width &&
                       text_area_sl(painter, text).width() > width;
            };
            QStringList paragraphs = item.text.split(QLatin1Char('\n'));
            for (QString& paragraph : paragraphs) {
                if (paragraph.size() * widestChar <= ClearlyNarrower * width)
                    continue;
                // Splitting keeps empty parts, so runs of several spaces survive the join below.
                QStringList words = paragraph.split(QLatin1Char(' '));
                for (QString& word : words) {
                    if (wider(word))
                        word = wordPieces(painter, word, width).join(QLatin1Char('\n'));
                }
                paragraph = words.join(QLatin1Char(' '));
            }
            item.text = paragraphs.join(QLatin1Char('\n'));
            broken << item;
        }
        result << broken;
    }
    return result;
}

// Measures in the font the painter holds at the time, so the caller must set the item's font
// first.
QStringList CKzPrintoutReport::wordPieces(QPainter& painter, const QString& word, int width) const
{
    return CKzPrintGeometry::wordPieces(
        width, word, [&](const QString& piece) { return text_area_sl(painter, piece).width(); });
}
