/*
 * Draws the workforce table: companies, person counts, person types, times, breaks and hours
 * beside a section heading. The entry method decides whether there is anything to show, draws the
 * heading and makes room for its height. Column widths are then settled from the measured cells,
 * and the rows are laid one by one, moving to a new page where needed. The current y position, the
 * extent of the vertical rules and the drawing pass flag are shared state of the class; lines are
 * painted in the drawing pass only.
 */
#include "ckzcolumnwidths.h"
#include "ckzprintoutreport.h"

#include <QPainter>

#include <algorithm>

namespace {
constexpr int CompanyFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextExpandTabs | Qt::TextWordWrap;
constexpr int NumberFlags = Qt::AlignRight | Qt::AlignTop | Qt::TextDontClip;
constexpr int TypeFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip;
constexpr int TimeFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip;
constexpr int BreakFlags = Qt::AlignRight | Qt::AlignVCenter | Qt::TextDontClip;
constexpr int TotalRuleInset = 5;

// True as well for a cell without items, because all_of holds for an empty range.
bool blank(const QList<CText>& cell)
{
    return std::all_of(cell.cbegin(), cell.cend(), [](const CText& item) { return item.text.isEmpty(); });
}
} // namespace

bool CKzPrintoutReport::draw_table4Workforce(QPainter& painter, const QList<CText>& heading,
                                             const Column& companyCells, const Column& countCells,
                                             const Column& typeCells, const Column& timeCells,
                                             const Column& breakCells, const Column& hourCells)
{
    // Cleared first, so that a table without rows does not keep the rule extent of an earlier one.
    ruleTop = ruleBottom = 0;
    const std::array<const Column*, 6> columns{&companyCells, &countCells, &typeCells,
                                               &timeCells,    &breakCells, &hourCells};
    bool filled = false;
    int rowCount = 0;
    for (const Column* column : columns) {
        filled = filled || (!column->isEmpty() && !is_empty(*column));
        // The longest column sets the number of rows; shorter ones are filled up with empty cells
        // later.
        rowCount = std::max(rowCount, int(column->size()));
    }
    if (!filled && !displayEmptyCategories)
        return false;

    const int headingHeight = drawSectionHeading(painter, heading);
    const int headingTop = curY;
    if (rowCount > 0)
        drawWorkforceRows(painter, columns, rowCount);
    // The heading can be taller than the rows beside it. With its top at 100, a height of 40 and a
    // line height of 12, curY becomes at least 151. After a page break headingTop belongs to
    // another page, so the comparison is left out.
    if (!pageBreak)
        curY = std::max(curY, headingTop + headingHeight + lineHeight - 1);
    return true;
}

void CKzPrintoutReport::drawWorkforceRows(QPainter& painter, const std::array<const Column*, 6>& columns,
                                          int rowCount)
{
    const int tableWidth = printWidth - headingWidth - gapWidth;
    std::array<int, 5> others{};
    // Takes the widest cell of each of the five columns after the company; index k - 1 therefore
    // belongs to column k.
    for (int k = 1; k < 6; ++k) {
        for (const QList<CText>& cell : *columns[k])
            others[k - 1] = std::max(
                others[k - 1],
                cell_rect(painter, contentsFont, QRect(0, 0, tableWidth, contentBottom), cell).width());
    }
    const CKzColumnWidths::Workforce geometry = CKzColumnWidths::workforce(
        marginLeft, headingWidth, gapWidth, tableWidth, others, !columns[0]->isEmpty(), [&](int width) {
            // Called back with a trial width, this tells how much of it the wrapped company cells
            // really take.
            int widest = 0;
            for (const QList<CText>& cell : *columns[0])
                widest = std::max(widest, cell_rect(painter, contentsFont, width, cell).width());
            return widest;
        });
    layWorkforceRows(painter, columns, rowCount, geometry.x, geometry.widths, 1.5 * lineHeight, false);
}

void CKzPrintoutReport::layWorkforceRows(QPainter& painter, const std::array<const Column*, 6>& columns,
                                         int rowCount, const std::array<int, 6>& x,
                                         const std::array<int, 6>& w, double threshold, bool ruleUnderLastRow)
{
    const std::array<int, 6> flags{CompanyFlags, NumberFlags, TypeFlags, TimeFlags, BreakFlags, NumberFlags};
    const std::array<bool, 6> givenFont{false, false, false, true, true, false};
    // Only the company column is broken to its width; the other columns are laid out with their
    // texts as given.
    const Column companies = breakWideWords(painter, *columns[0], w[0]);
    RowLayout layout;
    layout.stacked = true;
    // The vertical rules stand half a gap to the left of the person counts and of the times.
    layout.rules = {x[1] - halfGapWidth, x[3] - halfGapWidth};
    QVector<int> bottoms;
    // The layout holds only a pointer, and the bottoms are read back by column index after layRow,
    // so the vector must live as long as the layout.
    layout.bottoms = &bottoms;

    ruleTop = ruleBottom = curY;
    for (int i = 0; i < rowCount; ++i) {
        std::array<QList<CText>, 6> cells;
        RowCells row;
        int height = 0;
        for (int k = 0; k < 6; ++k) {
            // value(i) gives an empty cell past a column's end. The row below stores pointers into
            // cells, which therefore must outlive the layRow call.
            cells[k] = (k == 0 ? companies : *columns[k]).value(i);
            row << RowCell{x[k], w[k], &cells[k], flags[k], givenFont[k]};
            height = std::max(height,
                              cellRect4Workforce(painter, contentsFont, w[k], cells[k], flags[k]).height());
        }
        // A row moves whole when it does not fit; on a page that holds nothing yet
        // a move would only leave that page empty.
        if (curY + height - 1 > contentBottom && curY != firstContentY()) {
            next_page(painter);
            // The vertical rules start anew on each page.
            ruleTop = ruleBottom = curY;
        }
        const int rowBottom = layRow(painter, contentsFont, row, layout);
        const int top = curY;
        // An empty cell counts as having no height, so it cannot call for a total line.
        const auto bottom = [&](int k) { return cells[k].isEmpty() ? top : bottoms.at(k); };

        if (drawingPass) {
            // A cell taller than the threshold holds several lines, the last being set off by a
            // rule. With a threshold of 18, a top of 100 and a bottom of 148, the height 48 passes
            // and the rule lies at 130; a bottom of 112 draws none. A tall type cell can also call
            // for the rule, but its place always follows the count column.
            const bool persons =
                (!blank(cells[1]) && bottom(1) - top > threshold) ||
                (!cells[2].isEmpty() && !blank(cells[1]) && !blank(cells[2]) && bottom(2) - top > threshold);
            if (persons) {
                const int y = int(bottom(1) - threshold);
                reset_clipping(painter);
                painter.drawLine(x[1] + TotalRuleInset, y, x[2] + w[2] - TotalRuleInset, y);
            }
            if (!blank(cells[5]) && bottom(5) - top > threshold) {
                const int y = int(bottom(5) - threshold);
                reset_clipping(painter);
                painter.drawLine(x[5] + TotalRuleInset, y, x[5] + w[5] - TotalRuleInset, y);
            }
        }
        curY = ruleBottom = rowBottom;
        // A separator needs a following row or the caller's wish, and it is left out where it
        // would reach the content's bottom.
        if ((ruleUnderLastRow || i < rowCount - 1) && drawingPass &&
            rowBottom + halfLineHeight < contentBottom) {
            reset_clipping(painter);
            painter.drawLine(x[0], rowBottom + halfLineHeight, marginLeft + printWidth - 1,
                             rowBottom + halfLineHeight);
        }
        curY = rowBottom + lineHeight;
        if (drawingPass) {
            reset_clipping(painter);
            // Drawn again after each row from the page's first row down, so the rules also cross
            // the gaps between rows and are complete whenever the next row changes the page.
            for (const int rule : layout.rules)
                painter.drawLine(rule, ruleTop, rule, ruleBottom);
        }
    }
}
