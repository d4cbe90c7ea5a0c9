/*
 * Prints tables of three or four columns beside a heading. The table methods deal with blank
 * columns, work out the column widths and pack the row checks and the row drawing into callbacks.
 * drawSectionRows then walks the rows, decides on a page turn before drawing each one, and adds
 * the rules. The print position travels in curY, while ruleTop and ruleBottom hold the vertical
 * extent of the column rules.
 */
#include "ckzcolumnwidths.h"
#include "ckzprintoutreport.h"

#include <QPainter>

#include <algorithm>

namespace {
// Results of the three-column draw_table, next to 0 for a printed table. NotFitting comes back
// before anything is drawn, so the caller can still choose another layout.
constexpr int NothingPrinted = -1;
constexpr int NotFitting = -2;

bool noText(const CKzPrintoutReport& printout, const QList<QList<CText>>& column)
{
    return column.isEmpty() || printout.is_empty(column);
}
} // namespace

int CKzPrintoutReport::draw_table(QPainter& painter, const QList<CText>& heading, const Column& column1,
                                  const Column& column2, const Column& column3, double ratio1, double ratio2,
                                  double ratio3)
{
    ruleTop = ruleBottom = 0;
    const bool empty1 = noText(*this, column1);
    const bool empty2 = noText(*this, column2);
    const bool empty3 = noText(*this, column3);
    if (empty1 && empty2 && empty3 && !displayEmptyCategories)
        return NothingPrinted;
    const auto one = [&](const Column& column) {
        return draw_table(painter, heading, column) ? 0 : NothingPrinted;
    };
    const auto two = [&](const Column& left, const Column& right) {
        return draw_table(painter, heading, left, right, EqualColumns) ? 0 : NothingPrinted;
    };
    // Blank columns are dropped and the remaining ones go to the overloads for fewer columns. If
    // all three are blank but displayEmptyCategories is set, this first test takes the case and
    // passes on column3.
    if (empty1 && empty2)
        return one(column3);
    if (empty1 && empty3)
        return one(column2);
    if (empty2 && empty3)
        return one(column1);
    if (empty1)
        return two(column2, column3);
    if (empty2)
        return two(column1, column3);
    if (empty3)
        return two(column1, column2);

    pageBreak = false;
    std::array<int, 3> minimums{};
    const std::array<const Column*, 3> columns{&column1, &column2, &column3};
    // A cell laid out in a width of 1 reports the width below which it cannot wrap; the widest
    // such cell sets the column's minimum.
    for (int k = 0; k < 3; ++k) {
        for (const QList<CText>& cell : *columns[k])
            minimums[k] = std::max(minimums[k], cell_rect(painter, contentsFont, 1, cell).width());
    }
    // Each column has a gap to its left, hence three gaps: a printWidth of 1000, a headingWidth of
    // 200 and a gapWidth of 20 leave 740 to share out.
    const CKzColumnWidths::Three widths = CKzColumnWidths::threeColumns(
        printWidth - headingWidth - 3 * gapWidth, minimums, {ratio1, ratio2, ratio3});
    if (!widths.fits)
        return NotFitting;
    drawThreeColumnRows(painter, heading, column1, column2, column3, widths.widths);
    return 0;
}

void CKzPrintoutReport::drawThreeColumnRows(QPainter& painter, const QList<CText>& heading,
                                            const Column& column1, const Column& column2,
                                            const Column& column3, const std::array<int, 3>& widths)
{
    pageBreak = false;
    const int x1 = marginLeft + headingWidth + gapWidth;
    // With x1 at 320, a first width of 300 and a gap of 20, x2 is 640. The rule between the two
    // columns then lies at 630 if halfGapWidth is 10, in the middle of the gap.
    const int x2 = x1 + widths[0] + gapWidth;
    const int x3 = x2 + widths[1] + gapWidth;
    const int w1 = widths[0], w2 = widths[1], w3 = widths[2];
    SectionRows rows;
    rows.count = std::max({column1.size(), column2.size(), column3.size()});
    rows.rules = {x2 - halfGapWidth, x3 - halfGapWidth};
    rows.formFeedOrOrphans = [&](int i) {
        // value(i) gives an empty cell past the end of a column, so columns of unequal length need
        // no padding.
        const QList<CText> c1 = column1.value(i), c2 = column2.value(i), c3 = column3.value(i);
        return checkRow4FormFeed(painter, contentsFont, x1, w1, c1, x2, w2, c2, x3, w3, c3) ||
               checkRow4OrphanLines(painter, contentsFont, x1, w1, c1, x2, w2, c2, x3, w3, c3);
    };
    rows.widow = [&](int i) {
        return checkRow4WidowLines(painter, contentsFont, x1, w1, column1.value(i), x2, w2, column2.value(i),
                                   x3, w3, column3.value(i));
    };
    rows.draw = [&](int i, int breakLine) {
        return draw_row(painter, contentsFont, x1, w1, column1.value(i), x2, w2, column2.value(i), x3, w3,
                        column3.value(i), breakLine);
    };
    drawSectionRows(painter, heading, rows);
}

bool CKzPrintoutReport::draw_table(QPainter& painter, const QList<CText>& heading, const Column& column1,
                                   const Column& column2, const Column& column3, const Column& column4,
                                   Alignment alignment)
{
    ruleTop = ruleBottom = 0;
    const std::array<const Column*, 4> columns{&column1, &column2, &column3, &column4};
    std::array<bool, 4> empty{};
    for (int k = 0; k < 4; ++k)
        empty[k] = noText(*this, *columns[k]);
    if (std::all_of(empty.cbegin(), empty.cend(), [](bool e) { return e; }) && !displayEmptyCategories)
        return false;
    pageBreak = false;
    const int count = std::max({column1.size(), column2.size(), column3.size(), column4.size()});
    // The count can be 0 here only with displayEmptyCategories set, since columns without cells
    // count as empty above.
    if (count == 0)
        return true;

    // fourColumns calls back for the widest cell box of column k at a trial width. Blank columns
    // are not dropped as in the three-column table, but flagged through empty.
    const std::array<int, 4> w = CKzColumnWidths::fourColumns(
        printWidth - headingWidth - 4 * gapWidth, int(alignment), empty, [&](int k, int width) {
            int widest = 0;
            for (const QList<CText>& cell : *columns[k])
                widest = std::max(widest, cell_rect(painter, contentsFont, width, cell).width());
            return widest;
        });
    std::array<int, 4> x{};
    x[0] = marginLeft + headingWidth + gapWidth;
    for (int k = 1; k < 4; ++k)
        x[k] = x[k - 1] + w[k - 1] + gapWidth;

    // formFeedOrOrphans stays unset for four columns. drawSectionRows tests it before calling, so
    // the decision to move a row rests on widow, and for the first row on the heading's height as
    // well.
    SectionRows rows;
    rows.count = count;
    rows.rules = {x[1] - halfGapWidth, x[2] - halfGapWidth, x[3] - halfGapWidth};
    rows.widow = [&](int i) {
        return checkRow4WidowLines(painter, contentsFont, x[0], w[0], column1.value(i), x[1], w[1],
                                   column2.value(i), x[2], w[2], column3.value(i), x[3], w[3],
                                   column4.value(i));
    };
    rows.draw = [&](int i, int breakLine) {
        return draw_row(painter, contentsFont, x[0], w[0], column1.value(i), x[1], w[1], column2.value(i),
                        x[2], w[2], column3.value(i), x[3], w[3], column4.value(i), breakLine);
    };
    drawSectionRows(painter, heading, rows);
    return true;
}

// The rows of a three- or four-column table beside its heading: the heading kept
// with the first row, every row after the page-break checks, rules between rows and
// columns. The table's pageBreak must be clear on entry.
void CKzPrintoutReport::drawSectionRows(QPainter& painter, const QList<CText>& heading,
                                        const SectionRows& rows)
{
    const int tableLeft = marginLeft + headingWidth + gapWidth;
    const auto drawColumnRules = [&] {
        // Cell drawing can leave a clip rectangle set, as paragraphSlices does, and that would cut
        // the rules off.
        reset_clipping(painter);
        for (const int x : rows.rules)
            painter.drawLine(x, ruleTop, x, ruleBottom);
    };
    const auto beginPage = [&] {
        // This resets the extent of the column rules to the new page, so the rules of the page
        // being left have to be drawn before it is called.
        next_page(painter);
        ruleTop = ruleBottom = curY;
    };
    ruleTop = ruleBottom = curY;
    int headingBottom = 0;
    for (int i = 0; i < rows.count; ++i) {
        // Holds the line after which rows.draw is to break the row; 0 means that the whole row
        // moves to a new page instead.
        int widow = -1;
        // On a page that holds nothing yet a move would only leave that page empty.
        const bool pageEmpty = curY == firstContentY();
        if (i == 0) {
            const QRect box = cell_rect(painter, headingFont, headingWidth, heading);
            // QRect::bottom() is top plus height minus 1, so a heading 30 high gives 29. Added to
            // curY this is the heading's last pixel row, which can be compared directly with
            // contentBottom.
            const int headingHeight = box.bottom() - box.top();
            bool moved = false;
            if (!pageEmpty && (curY + headingHeight > contentBottom ||
                               (rows.formFeedOrOrphans && rows.formFeedOrOrphans(0)))) {
                beginPage();
                moved = true;
            } else {
                widow = rows.widow(0);
                if (widow == 0 && !pageEmpty)
                    beginPage();
            }
            draw_cell(painter, headingFont, QPoint(marginLeft, curY), headingWidth, heading, -1,
                      MultiLineFlags, false);
            headingBottom = curY + headingHeight + lineHeight;
            // The page turn changed the row's starting position, so the break line has to be
            // worked out from the new curY.
            if (moved)
                widow = rows.widow(0);
        } else if (!pageEmpty && rows.formFeedOrOrphans && rows.formFeedOrOrphans(i)) {
            if (drawingPass)
                drawColumnRules();
            beginPage();
            widow = rows.widow(i);
        } else {
            widow = rows.widow(i);
            if (widow == 0 && !pageEmpty) {
                // Drawn while the extent still belongs to the page being left. An extent of no
                // height has nothing to rule.
                if (drawingPass && ruleTop < ruleBottom)
                    drawColumnRules();
                beginPage();
            }
        }
        const int end = rows.draw(i, widow);
        curY = ruleBottom = end;
        // The row rule sits in the middle of the gap: a row ending at 500 with a lineHeight of 20
        // and a halfLineHeight of 10 puts it at 510 and the next row at 520. It is left out after
        // the last row and where it would reach contentBottom.
        if (i < rows.count - 1 && drawingPass && end + halfLineHeight < contentBottom) {
            reset_clipping(painter);
            painter.drawLine(tableLeft, end + halfLineHeight, marginLeft + printWidth - 1,
                             end + halfLineHeight);
        }
        curY = end + lineHeight;
    }
    if (drawingPass)
        drawColumnRules();
    // A heading taller than the rows beside it pushes curY down below itself. Once a page has been
    // turned, headingBottom is a position on an earlier page, which is why pageBreak must still be
    // clear.
    if (!pageBreak && curY < headingBottom)
        curY = headingBottom;
}
