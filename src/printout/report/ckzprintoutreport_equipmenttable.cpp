/*
 * Lays out the equipment table to the right of its section heading and breaks pages between rows.
 * draw_table4Equipment finds out which columns hold text, has the heading drawn, takes the column
 * geometry from CKzColumnWidths and then hands one row after another to layRow while curY moves
 * down. Positions advance in the same way whether or not drawingPass is set; only the separator
 * and column rules here depend on it. ruleTop and ruleBottom hold the span of the vertical rules
 * on the current page.
 */
#include "ckzcolumnwidths.h"
#include "ckzprintoutreport.h"

#include <QPainter>

#include <algorithm>

namespace {
constexpr int WrappingFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
constexpr int LineFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip;
} // namespace

bool CKzPrintoutReport::draw_table4Equipment(QPainter& painter, const QList<CText>& heading,
                                             const Column& equipmentCells, const Column& timeCells,
                                             const Column& noteCells)
{
    ruleTop = ruleBottom = 0;
    const std::array<const Column*, 3> columns{&equipmentCells, &timeCells, &noteCells};
    std::array<bool, 3> hasText{};
    int rowCount = 0;
    // A column may have rows and still no text, so the row count and the text test are kept apart.
    // The longest column sets the number of rows.
    for (int k = 0; k < 3; ++k) {
        hasText[k] = !columns[k]->isEmpty() && !is_empty(*columns[k]);
        rowCount = std::max(rowCount, int(columns[k]->size()));
    }
    if (std::none_of(hasText.cbegin(), hasText.cend(), [](bool text) { return text; }) &&
        !displayEmptyCategories)
        return false;

    const int headingHeight = drawSectionHeading(painter, heading);
    const int headingTop = curY;
    // Keeps what follows clear of a heading taller than its rows: a heading at 100, 40 high, with
    // a line height of 12 puts curY at 151 or lower. After a page break headingTop belongs to an
    // earlier page and must not be applied.
    const auto raiseToHeading = [&] {
        if (!pageBreak)
            curY = std::max(curY, headingTop + headingHeight - 1 + lineHeight);
    };
    if (rowCount == 0) {
        raiseToHeading();
        return true;
    }

    const int tableWidth = printWidth - headingWidth - gapWidth;
    const int x1 = marginLeft + headingWidth + gapWidth;
    const CKzColumnWidths::Equipment geometry =
        CKzColumnWidths::equipment(x1, tableWidth, gapWidth, hasText, displayEmptyCategories, [&](int width) {
            int widest = 0;
            for (const QList<CText>& cell : timeCells)
                widest = std::max(widest, cell_rect(painter, contentsFont, width, cell).width());
            return widest;
        });
    // The time column does not wrap, so its lines need the width measured by the callback above.
    // Only the two wrapping columns have overlong words broken up.
    const std::array<int, 3> flags{WrappingFlags, LineFlags, WrappingFlags};
    const std::array<Column, 3> broken{breakWideWords(painter, equipmentCells, geometry.widths[0]), timeCells,
                                       breakWideWords(painter, noteCells, geometry.widths[2])};
    RowLayout layout;
    layout.stacked = true;
    if (geometry.ruleA)
        layout.rules << geometry.x[1] - halfGapWidth;
    if (geometry.ruleB)
        layout.rules << geometry.x[2] - halfGapWidth;

    ruleTop = ruleBottom = curY;
    for (int i = 0; i < rowCount; ++i) {
        std::array<QList<CText>, 3> cells;
        RowCells row;
        int height = 0;
        for (int k = 0; k < 3; ++k) {
            // value() yields an empty cell past the end of a shorter column. The row keeps
            // pointers into cells, which therefore has to outlive the layRow call.
            cells[k] = broken[k].value(i);
            row << RowCell{geometry.x[k], geometry.widths[k], &cells[k], flags[k]};
            if (!cells[k].isEmpty())
                height = std::max(
                    height, cellRect4Workforce(painter, contentsFont, geometry.widths[k], cells[k], flags[k])
                                .height());
        }
        // A row moves whole when it does not fit; on a page that holds nothing yet
        // a move would only leave that page empty.
        if (curY + height - 1 > contentBottom && curY != firstContentY()) {
            next_page(painter);
            // The vertical rules start again at the top of the new page, or they would use a
            // position from the page before.
            ruleTop = ruleBottom = curY;
        }
        const int rowBottom = layRow(painter, contentsFont, row, layout);
        curY = ruleBottom = rowBottom;
        // A separator stands only between two rows, halfway into the gap, and is dropped where it
        // would reach the page's end.
        if (i < rowCount - 1 && drawingPass && rowBottom + halfLineHeight < contentBottom) {
            reset_clipping(painter);
            painter.drawLine(x1, rowBottom + halfLineHeight, x1 + tableWidth - 1, rowBottom + halfLineHeight);
        }
        curY = rowBottom + lineHeight;
        // Drawn after every row so that the rules also cover the gaps, and so that a page has its
        // rules before the next row can leave it.
        if (drawingPass) {
            reset_clipping(painter);
            for (const int rule : layout.rules)
                painter.drawLine(rule, ruleTop, rule, ruleBottom);
        }
    }
    raiseToHeading();
    return true;
}

int CKzPrintoutReport::drawSectionHeading(QPainter& painter, const QList<CText>& heading)
{
    const int height = cell_rect(painter, headingFont, headingWidth, heading).height();
    if (curY + height - 1 > contentBottom && curY != firstContentY())
        next_page(painter);
    draw_cell(painter, headingFont, QPoint(marginLeft, curY), headingWidth, heading, -1, MultiLineFlags,
              false);
    // Cleared after the heading's own possible page change, so that a flag set later means the
    // table itself has moved on.
    pageBreak = false;
    return height;
}
