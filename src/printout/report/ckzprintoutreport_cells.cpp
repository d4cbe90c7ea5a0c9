/*
 * Measures and draws table cells, each a list of text items stacked from top to bottom. Drawing
 * splits an item at line feeds, and a paragraph that would run past contentBottom goes through
 * paragraphSlices, which can turn pages. Outside the drawing pass, positions and page turns are
 * still worked out and just the painting is skipped, so both passes follow the same layout.
 */
#include "ckzprintoutreport.h"

#include "ckzitemfont.h"
#include "ckzparagraphlines.h"
#include "ckzrichtextlayout.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>
#include <QtMath>

#include <algorithm>

namespace {
const QChar LineFeed(QLatin1Char('\n'));

} // namespace

QRect CKzPrintoutReport::cell_rect(QPainter& painter, const QFont& font, int width, const QList<CText>& cell)
{
    return cell_rect(painter, font, QRect(0, 0, width, 0), cell);
}

// The result starts at 0,0, is as wide as the widest item and as tall as the item heights added
// up: boxes of 80x20 and 50x30 give 80x50. A cell without items gives a null rectangle.
QRect CKzPrintoutReport::cell_rect(QPainter& painter, const QFont& font, QRect rect, const QList<CText>& cell)
{
    painter.setFont(font);
    QRect result;
    int y = 0;
    for (const CText& item : cell) {
        CKzItemFont own(painter, item);
        const QRect box = text_area_ml(painter, rect, item.text, MultiLineFlags);
        const QRect placed(0, y, box.width(), box.height());
        result = result.isNull() ? placed : result.united(placed);
        y += box.height();
    }
    return result;
}

QRect CKzPrintoutReport::cellRect4Workforce(QPainter& painter, const QFont& font, int width,
                                            const QList<CText>& cell, int flags)
{
    painter.setFont(font);
    QRect result;
    int y = 0;
    for (const CText& item : cell) {
        CKzItemFont own(painter, item);
        const int lh = CKzPrintout::lineHeight(painter, painter.font());
        for (const QString& paragraph : item.text.split(LineFeed)) {
            QRect placed;
            if (paragraph.isEmpty()) {
                // An empty line has no text to measure, so it gets a box of its own, 1 wide and
                // one line height plus one tall.
                placed = QRect(0, y, 1, lh + 1);
            } else {
                const QRect box = text_area_ml(painter, QRect(0, 0, width, 0), paragraph, flags);
                placed = QRect(0, y, box.width(), box.height());
            }
            result = result.isNull() ? placed : result.united(placed);
            y += placed.height();
        }
    }
    return result;
}

// Returns the y just below the cell, on whatever page it ended. breakAfterLine forces a page turn
// once that many lines are done; -1 matches no count and so forces none. With useGivenFont the
// boxes are measured in font instead of the item's own.
int CKzPrintoutReport::draw_cell(QPainter& painter, const QFont& font, const QPoint& topLeft, int width,
                                 const QList<CText>& cell, int breakAfterLine, int flags, bool useGivenFont)
{
    int y = topLeft.y();
    painter.setFont(font);
    const int givenLineHeight = CKzPrintout::lineHeight(painter, font);
    if (cell.isEmpty())
        return y;
    const auto turnPage = [&] {
        // The item's font is put back because next_page may leave another one set.
        const QFont kept = painter.font();
        next_page(painter);
        painter.setFont(kept);
        y = curY;
    };
    int lines = 0;
    for (const CText& item : cell) {
        CKzItemFont own(painter, item);
        const int lh = useGivenFont ? givenLineHeight : CKzPrintout::lineHeight(painter, painter.font());
        for (const QString& paragraph : item.text.split(LineFeed)) {
            // Splitting an empty item still yields one empty paragraph, so a blank item takes up a
            // line.
            if (paragraph.isEmpty()) {
                y += lh;
                ++lines;
            } else {
                QRect box;
                if (useGivenFont) {
                    painter.save();
                    painter.setFont(font);
                }
                box = text_area_ml(painter, QRect(0, 0, width, 0), paragraph, flags);
                if (useGivenFont)
                    painter.restore();
                // contentBottom is the last usable pixel row: a box 20 high at y 100 covers 100 to
                // 119 and still fits when contentBottom is 119.
                if (y + box.height() - 1 > contentBottom) {
                    y = paragraphSlices(painter, topLeft.x(), width, box, paragraph, y, flags);
                } else {
                    if (drawingPass)
                        draw_paragraph(painter, topLeft.x(), y, width, box, paragraph, flags);
                    y += box.height();
                }
                lines += box.height() / std::max(lh, 1);
            }
            // Tested for equality after whole paragraphs: with breakAfterLine 3, paragraphs of 2
            // and 1 lines turn the page, while 2 and 2 lines do not.
            if (lines == breakAfterLine)
                turnPage();
        }
    }
    return y;
}

// A paragraph that does not fit below y: it moves whole to the next page when it
// fits there, else it is cut at line boundaries over as many pages as it needs.
int CKzPrintoutReport::paragraphSlices(QPainter& painter, int x, int width, const QRect& box,
                                       const QString& text, int y, int flags)
{
    const int height = box.height();
    const auto lines = paragraphLines(painter, text, width, flags);
    // The room left counts both end rows: with contentBottom 999 and y 980 it is 20. The flag says
    // whether y is already at the top of a page, and the last value is the room on a full page.
    const QVector<CKzRichText::Slice> slices = CKzRichText::pageSlices(
        {CKzRichText::Block{0, height, lines->lineTops()}}, height, contentBottom - y + 1,
        y == firstContentY(), contentBottom - firstContentY() + 1);
    const int half = text_area_sl(painter, QStringLiteral("X")).width() / 2;
    for (const CKzRichText::Slice& slice : slices) {
        if (slice.newPageBefore) {
            const QFont kept = painter.font();
            next_page(painter);
            painter.setFont(kept);
            y = curY;
        }
        if (drawingPass) {
            // The clip keeps the lines of other slices from showing, with half an X of slack on
            // the right. It is not lifted here, so later drawing outside it needs reset_clipping
            // first.
            painter.setClipRect(QRect(x + box.left(), y, box.width() + half, slice.bottom - slice.top));
            lines->draw(painter, x, y, slice.top, slice.bottom);
        }
        y += slice.bottom - slice.top;
    }
    return y;
}

// Text made up of white space counts as empty, and so does a column without cells or a cell
// without items.
bool CKzPrintoutReport::is_empty(const QList<QList<CText>>& rows) const
{
    return std::all_of(rows.cbegin(), rows.cend(), [](const QList<CText>& cell) {
        return std::all_of(cell.cbegin(), cell.cend(),
                           [](const CText& item) { return item.text.trimmed().isEmpty(); });
    });
}
