/*
 * Lays out one table row of several columns side by side and carries it over as many pages as it
 * needs. The draw_row() forms pack their columns into RowCells and a RowLayout, and layRow() does
 * the work for them. It walks each column until it is done or wants a page break, turns the page
 * once for the whole row, and resumes the columns where they stopped. The measuring and the
 * drawing pass take the same path, so their page breaks agree. The result is the y below the row,
 * which the caller has to store in curY.
 */
#include "ckzprintoutreport.h"

#include "ckzparagraphlines.h"

#include <QPainter>

#include <algorithm>

namespace {
const QChar LineFeed(QLatin1Char('\n'));

struct Paragraph
{
    QString text;
    // Points into the caller's cell list, which must stay alive and unchanged while the row is
    // laid out.
    const CText* item = nullptr;
};

// Where one column of a row stands: its paragraphs of the current item row, how
// far that paragraph is drawn (rows of a paragraph cut over pages), its y and its
// running line count over the whole row.
struct ColumnState
{
    QVector<Paragraph> paragraphs;
    int next = 0;
    int offset = 0;
    int y = 0;
    int lines = 0;
    // Set once the break wanted at breakLine has been dealt with, so that a column asks for it a
    // single time.
    bool forced = false;
};

void appendParagraphs(QVector<Paragraph>& paragraphs, const CText& item)
{
    // Splitting keeps empty parts: "a\n\nb" gives three paragraphs, and an empty text gives one
    // empty paragraph.
    for (const QString& text : item.text.split(LineFeed))
        paragraphs << Paragraph{text, &item};
}
} // namespace

QVector<int> CKzPrintoutReport::columnRules(const RowCells& cells) const
{
    QVector<int> rules;
    // A rule stands half a gap left of each column but the first: a column at x 300 with a half
    // gap of 5 gives 295.
    for (int c = 1; c < cells.size(); ++c)
        rules << cells.at(c).x - halfGapWidth;
    return rules;
}

// Item i of the columns starts at a common y, below the tallest item i - 1. A stacked layout
// instead joins a cell's items into one run of paragraphs, so there is a single item row. With no
// items at all, curY comes back unchanged.
int CKzPrintoutReport::layRow(QPainter& painter, const QFont& font, const RowCells& cells,
                              const RowLayout& layout)
{
    int items = 0;
    for (const RowCell& column : cells)
        items = std::max(items, column.cell->size());
    if (items == 0)
        return curY;
    if (layout.stacked)
        items = 1;

    const int freshRoom = contentBottom - firstContentY() + 1;
    const int breakLine = layout.breakLine;
    QVector<ColumnState> columns(cells.size());
    // The font the painter measures in, and its line height; set again after a page.
    const QFont* measuring = nullptr;
    int lh = 0;
    const auto measureIn = [&](const QFont& wanted) {
        // Compares addresses, not fonts: it merely saves setting the same font object twice in a
        // row.
        if (measuring == &wanted)
            return;
        painter.setFont(wanted);
        measuring = &wanted;
        lh = CKzPrintout::lineHeight(painter, wanted);
    };
    // Walks a column's paragraphs from where it stands; false when it stopped for a
    // page break.
    const auto walk = [&](ColumnState& column, const RowCell& cell, WidowCount* count) {
        while (column.next < column.paragraphs.size()) {
            const Paragraph& paragraph = column.paragraphs.at(column.next);
            const QFont& own = paragraph.item->ownFont ? paragraph.item->font : font;
            measureIn(cell.givenFont ? font : own);
            // Blank paragraphs in this mode take a line without a test for room, so y may pass the
            // page end; the next paragraph with text then finds no room and asks for the break.
            if (paragraph.text.isEmpty() && layout.empties == EmptyParagraphs::Untested) {
                ++column.lines;
                column.y += lh;
                if (count)
                    count->place(1);
                ++column.next;
                continue;
            }
            const QRect box = paragraphBox(painter, cell.width, paragraph.text, cell.flags);
            const int height = box.height();
            const int room = contentBottom - column.y + 1;
            if (column.offset == 0) {
                // A paragraph that would fit a fresh page is moved whole. With contentBottom 1000,
                // content from 101 on and y at 951, the room is 50 and a fresh page has 900: a
                // height of 60 moves, one of 950 is cut.
                if (height > room && height <= freshRoom)
                    return false;
                // The line count runs on over page breaks. A breakLine below 1 means no forced
                // break.
                if (breakLine >= 1 && column.lines >= breakLine && !column.forced) {
                    column.forced = true;
                    // Breaking at the top of a page would only leave that page empty.
                    if (column.y != firstContentY())
                        return false;
                }
            }
            if (height - column.offset <= room && column.offset == 0) {
                if (drawingPass && !paragraph.text.isEmpty()) {
                    // With givenFont the box is measured in the row's font while the text is drawn
                    // in the item's own; the measuring font is put back for the paragraphs that
                    // follow.
                    const bool drawnInOwn = &own != measuring;
                    if (drawnInOwn)
                        painter.setFont(own);
                    draw_paragraph(painter, cell.x, column.y, cell.width, box, paragraph.text, cell.flags);
                    if (drawnInOwn)
                        painter.setFont(*measuring);
                }
                column.y += height;
            } else {
                // Taller than a page: whole lines as far as they fit, the rest on the next pages.
                const auto lines = paragraphLines(painter, paragraph.text, cell.width, cell.flags);
                // The cut lies between two lines, counted from the paragraph's top; getting the
                // offset back means that not one more line fits here.
                int cut = lines->cutWithin(column.offset, column.offset + room, height);
                if (cut == column.offset) {
                    if (column.y != firstContentY())
                        return false;
                    // Not one line fits a fresh page: the next line stands on it all the same.
                    cut = lines->nextCut(column.offset, height);
                }
                if (drawingPass) {
                    const int half = text_area_sl(painter, QStringLiteral("X")).width() / 2;
                    // Hides the lines that belong to other pages. Half an X more on the right
                    // leaves room for glyphs that reach past the measured box.
                    painter.setClipRect(
                        QRect(cell.x + box.left(), column.y, box.width() + half, cut - column.offset));
                    lines->draw(painter, cell.x, column.y, column.offset, cut);
                }
                column.y += cut - column.offset;
                column.offset = cut;
                // The offset is kept, so the next walk goes on at this cut.
                if (cut < height)
                    return false;
                column.offset = 0;
            }
            // Lines follow from the height: 60 at a line height of 20 gives 3. The lower bound of
            // 1 keeps the division from failing.
            const int lines = height / std::max(lh, 1);
            column.lines += lines;
            if (count)
                count->place(lines);
            ++column.next;
        }
        return true;
    };

    int rowY = curY;
    for (int i = 0; i < items; ++i) {
        for (int c = 0; c < cells.size(); ++c) {
            const QList<CText>& cell = *cells.at(c).cell;
            ColumnState& column = columns[c];
            column.paragraphs.clear();
            if (layout.stacked) {
                for (const CText& item : cell)
                    appendParagraphs(column.paragraphs, item);
            } else if (i < cell.size()) {
                appendParagraphs(column.paragraphs, cell.at(i));
            }
            // The position restarts with each item row, but lines and forced are kept, since
            // breakLine counts over the whole row.
            column.next = 0;
            column.offset = 0;
        }
        forever
        {
            bool finished = true;
            for (int c = 0; c < cells.size(); ++c) {
                ColumnState& column = columns[c];
                // After a page turn every column restarts at the new rowY; one already finished
                // has nothing left to walk and stays there.
                column.y = rowY;
                if (!walk(column, cells.at(c), layout.counts ? &(*layout.counts)[c] : nullptr))
                    finished = false;
            }
            if (finished)
                break;
            if (drawingPass) {
                // A clip left from a cut paragraph would cut off the rules. They run to the page
                // end here; the part on the last page is left to the caller, starting from
                // ruleTop.
                reset_clipping(painter);
                for (const int x : layout.rules)
                    painter.drawLine(x, ruleTop, x, contentBottom);
            }
            next_page(painter);
            measuring = nullptr;
            rowY = curY;
            ruleTop = ruleBottom = curY;
            if (layout.counts) {
                for (WidowCount& count : *layout.counts)
                    count.pageBroken();
            }
        }
        for (const ColumnState& column : columns)
            rowY = std::max(rowY, column.y);
    }
    if (layout.bottoms) {
        layout.bottoms->clear();
        for (const ColumnState& column : columns)
            *layout.bottoms << column.y;
    }
    return rowY;
}

int CKzPrintoutReport::draw_row(QPainter& painter, const QFont& font, int x1, int width1,
                                const QList<CText>& cell1, int x2, int width2, const QList<CText>& cell2,
                                int breakLine)
{
    const RowCells cells{{x1, width1, &cell1}, {x2, width2, &cell2}};
    RowLayout layout;
    layout.breakLine = breakLine;
    // Differs from the wider forms, which keep RowLayout's default handling of empty paragraphs.
    layout.empties = EmptyParagraphs::Untested;
    layout.rules = columnRules(cells);
    return layRow(painter, font, cells, layout);
}

int CKzPrintoutReport::draw_row(QPainter& painter, const QFont& font, int x1, int width1,
                                const QList<CText>& cell1, int x2, int width2, const QList<CText>& cell2,
                                int x3, int width3, const QList<CText>& cell3, int breakLine)
{
    const RowCells cells{{x1, width1, &cell1}, {x2, width2, &cell2}, {x3, width3, &cell3}};
    RowLayout layout;
    layout.breakLine = breakLine;
    layout.rules = columnRules(cells);
    return layRow(painter, font, cells, layout);
}

int CKzPrintoutReport::draw_row(QPainter& painter, const QFont& font, int x1, int width1,
                                const QList<CText>& cell1, int x2, int width2, const QList<CText>& cell2,
                                int x3, int width3, const QList<CText>& cell3, int x4, int width4,
                                const QList<CText>& cell4, int breakLine)
{
    const RowCells cells{
        {x1, width1, &cell1}, {x2, width2, &cell2}, {x3, width3, &cell3}, {x4, width4, &cell4}};
    RowLayout layout;
    layout.breakLine = breakLine;
    layout.rules = columnRules(cells);
    return layRow(painter, font, cells, layout);
}
