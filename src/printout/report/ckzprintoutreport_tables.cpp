/*
 * Draws tables of one or two columns beside a category heading. Each row is first tested against
 * the rest of the page: the check methods decide whether it moves to the next page or after how
 * many lines it is to break, then draw_cell() or draw_row() sets it. A two-column table with an
 * empty side is handed to the one-column form and so gets the full width. Both forms leave curY a
 * blank line below their last row and return 0 when nothing was printed, which print_document()
 * uses to place its separators.
 */
#include "ckzprintoutreport.h"

#include <QPainter>

#include <algorithm>

namespace {
int widestCell(CKzPrintoutReport& printout, QPainter& painter, int width, const QList<QList<CText>>& cells)
{
    int widest = 0;
    // The width limits the wrapping, so long text is measured as wrapped. No cells give 0.
    for (const QList<CText>& cell : cells)
        widest = std::max(widest, printout.cell_rect(painter, printout.contentsFont, width, cell).width());
    return widest;
}
} // namespace

int CKzPrintoutReport::halfColumnWidth(int printWidth, int headingWidth, int gapWidth)
{
    // One gap follows the heading and one parts the columns: (1000 - 200 - 2 * 20) / 2 = 380.
    return (printWidth - headingWidth - 2 * gapWidth) / 2;
}

// Pure arithmetic on its arguments. With print width 1000, heading 200 and gap 20 the space is
// 780; a left column fitted to 150 leaves 780 - 150 - 20 = 610 for the right one.
CKzPrintoutReport::TwoColumns CKzPrintoutReport::twoColumns(int printLeft, int printWidth, int headingWidth,
                                                            int gapWidth, int halfGapWidth,
                                                            Alignment alignment, int widestLeft,
                                                            int widestRight)
{
    const int space = printWidth - headingWidth - gapWidth;
    const int half = halfColumnWidth(printWidth, headingWidth, gapWidth);
    TwoColumns columns;
    switch (alignment) {
    case FitLeftColumn:
        // The fitted column gets at most half, so a widest cell of 500 is held to 380 and the
        // other column keeps its room.
        columns.leftWidth = std::min(widestLeft, half);
        columns.rightWidth = space - columns.leftWidth - gapWidth;
        break;
    case FitRightColumn:
        columns.rightWidth = std::min(widestRight, half);
        columns.leftWidth = space - columns.rightWidth - gapWidth;
        break;
    default:
        columns.leftWidth = columns.rightWidth = (space - 2 * gapWidth) / 2;
        break;
    }
    // In the example, with a left margin of 50 and a half gap of 10, the columns start at 270 and
    // 440 and the rule stands at 430; the right one ends at 1050, the end of the print width.
    columns.leftX = printLeft + headingWidth + gapWidth;
    columns.rightX = columns.leftX + columns.leftWidth + gapWidth;
    columns.ruleX = columns.rightX - halfGapWidth;
    return columns;
}

int CKzPrintoutReport::draw_table(QPainter& painter, const QList<CText>& heading,
                                  const QList<QList<CText>>& cells)
{
    if ((cells.isEmpty() || is_empty(cells)) && !displayEmptyCategories)
        return 0;
    const int x = marginLeft + headingWidth + gapWidth;
    const int width = printWidth - headingWidth - gapWidth;
    // Done before any check, so that the checks see the same rows as the drawing.
    const Column rows = breakWideWords(painter, cells, width);
    painter.setFont(contentsFont);
    // Tested at the current curY, before the heading is drawn, because heading and first row have
    // to move together.
    const bool orphans =
        !rows.isEmpty() && checkCell4OrphanLines(painter, contentsFont, QPoint(x, curY), width, rows.first());
    const int headingHeight = cell_rect(painter, headingFont, headingWidth, heading).height();
    // On a page that holds nothing yet a move would only leave it empty.
    if ((orphans || curY + headingHeight - 1 > contentBottom) && curY != firstContentY())
        next_page(painter);
    draw_cell(painter, headingFont, QPoint(marginLeft, curY), headingWidth, heading, -1, MultiLineFlags,
              false);
    const int headingTop = curY;
    // From here on it records page turns made by the rows; the heading's height counts at the end
    // just when there was none.
    pageBreak = false;
    for (const QList<CText>& cell : rows) {
        // Asked anew for each row, since the answer depends on where curY stands by then.
        const int breakLine = checkCell4WidowLines(painter, contentsFont, QPoint(x, curY), width, cell);
        curY =
            draw_cell(painter, contentsFont, QPoint(x, curY), width, cell, breakLine, MultiLineFlags, false) +
            lineHeight;
    }
    if (!pageBreak)
        curY = std::max(curY, headingTop + headingHeight - 1 + lineHeight);
    return 1;
}

int CKzPrintoutReport::draw_table(QPainter& painter, const QList<CText>& heading,
                                  const QList<QList<CText>>& leftCells, const QList<QList<CText>>& rightCells,
                                  Alignment alignment)
{
    const int rowCount = std::max(leftCells.size(), rightCells.size());
    // Clears the rule left by an earlier table. Rules are drawn just where ruleTop lies above
    // ruleBottom.
    ruleTop = ruleBottom = 0;
    const bool leftEmpty = leftCells.isEmpty() || is_empty(leftCells);
    const bool rightEmpty = rightCells.isEmpty() || is_empty(rightCells);
    if (leftEmpty && rightEmpty && !displayEmptyCategories)
        return 0;
    // Also catches two empty sides when empty categories are shown: the one-column form then
    // prints the heading alone.
    if (leftEmpty)
        return draw_table(painter, heading, rightCells) != 0 ? 1 : 0;
    if (rightEmpty)
        return draw_table(painter, heading, leftCells) != 0 ? 1 : 0;

    pageBreak = false;
    const int half = halfColumnWidth(printWidth, headingWidth, gapWidth);
    // Just the column to be fitted is measured, wrapped at the half width that twoColumns() allows
    // it at most.
    const int widestLeft = alignment == FitLeftColumn ? widestCell(*this, painter, half, leftCells) : 0;
    const int widestRight = alignment == FitRightColumn ? widestCell(*this, painter, half, rightCells) : 0;
    const TwoColumns columns = twoColumns(marginLeft, printWidth, headingWidth, gapWidth, halfGapWidth,
                                          alignment, widestLeft, widestRight);
    const Column left = breakWideWords(painter, leftCells, columns.leftWidth);
    const Column right = breakWideWords(painter, rightCells, columns.rightWidth);
    const int rowRuleEnd = marginLeft + printWidth - 1;
    ruleTop = ruleBottom = curY;
    const int headingHeight = cell_rect(painter, headingFont, headingWidth, heading).height();
    int headingEnd = 0;

    // Draws the rule between the columns for the rows set on the present page. The clip is reset
    // first, as one left from a cell could cut the line.
    const auto columnRule = [&] {
        if (drawingPass && ruleTop < ruleBottom) {
            reset_clipping(painter);
            painter.drawLine(columns.ruleX, ruleTop, columns.ruleX, ruleBottom);
        }
    };
    const auto pageMove = [&](bool tableOnPage) {
        // The rule must be drawn before the page is turned; before the first row there is none
        // yet.
        if (tableOnPage)
            columnRule();
        next_page(painter);
        ruleTop = ruleBottom = curY;
    };

    // Stands in for the missing cell where one side has fewer rows than the other.
    const QList<CText> none;
    for (int i = 0; i < rowCount; ++i) {
        const QList<CText>& leftCell = i < left.size() ? left.at(i) : none;
        const QList<CText>& rightCell = i < right.size() ? right.at(i) : none;
        // On a page that holds nothing yet a move would only leave it empty.
        const bool pageEmpty = curY == firstContentY();
        // The first row also moves when the heading beside it would not fit, so that both start on
        // the same page.
        const bool moved =
            !pageEmpty && ((i == 0 && curY + headingHeight - 1 > contentBottom) ||
                           checkRow4FormFeed(painter, contentsFont, columns.leftX, columns.leftWidth,
                                             leftCell, columns.rightX, columns.rightWidth, rightCell) ||
                           checkRow4OrphanLines(painter, contentsFont, columns.leftX, columns.leftWidth,
                                                leftCell, columns.rightX, columns.rightWidth, rightCell));
        if (moved)
            pageMove(i > 0);
        // Checked after a possible move, as the lines that fit depend on the new curY.
        const int breakLine = checkRow4WidowLines(painter, contentsFont, columns.leftX, columns.leftWidth,
                                                  leftCell, columns.rightX, columns.rightWidth, rightCell);
        // A result of 0 asks for a break before the first line, so the whole row moves. layRow()
        // then ignores the 0 and does not break again.
        if (!moved && !pageEmpty && breakLine == 0)
            pageMove(i > 0);

        if (i == 0) {
            // Drawn with the first row and after its page moves, so the two share their top. curY
            // is not changed by it.
            draw_cell(painter, headingFont, QPoint(marginLeft, curY), headingWidth, heading, -1,
                      MultiLineFlags, false);
            headingEnd = curY + headingHeight - 1 + lineHeight;
        }
        // If the row runs over pages, layRow() draws the rule on the full ones and sets ruleTop to
        // the top of the last.
        curY = ruleBottom = draw_row(painter, contentsFont, columns.leftX, columns.leftWidth, leftCell,
                                     columns.rightX, columns.rightWidth, rightCell, breakLine);
        // The line between two rows lies in the middle of the blank line: a row ending at 400 with
        // a half line of 10 puts it at 410. It is left out after the last row and at the page end.
        if (i < rowCount - 1 && drawingPass && curY + halfLineHeight < contentBottom) {
            reset_clipping(painter);
            painter.drawLine(columns.leftX, curY + halfLineHeight, rowRuleEnd, curY + halfLineHeight);
        }
        curY += lineHeight;
    }
    // Covers the last page of the table; earlier pages got their rule at the page turn.
    columnRule();
    if (!pageBreak && headingEnd > curY)
        curY = headingEnd;
    return 1;
}
