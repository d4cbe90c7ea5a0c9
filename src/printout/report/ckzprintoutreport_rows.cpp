#include "ckzprintoutreport.h"

#include "ckzparagraphlines.h"

#include <QPainter>

#include <algorithm>

namespace {
const QChar LineFeed(QLatin1Char('\n'));

// Where one column of a row stands: its paragraph of the current item, how far
// that paragraph is drawn (rows of a paragraph cut over pages), its y and its
// running line count over the whole row.
struct ColumnState
{
    QStringList paragraphs;
    int next = 0;
    int offset = 0;
    int y = 0;
    int lines = 0;
    bool forced = false;
};
} // namespace

int CKzPrintoutReport::layRow(QPainter& painter, const QFont& font, const RowCells& cells, int breakLine,
                              EmptyParagraphs empties, QVector<WidowCount>* counts)
{
    int items = 0;
    for (const RowCell& column : cells)
        items = std::max(items, column.cell->size());
    if (items == 0)
        return curY;

    const int freshRoom = contentBottom - firstContentY() + 1;
    QVector<ColumnState> columns(cells.size());
    // Walks a column's paragraphs from where it stands; false when it stopped for a
    // page break.
    const auto walk = [&](ColumnState& column, const RowCell& cell, int lh, WidowCount* count) {
        while (column.next < column.paragraphs.size()) {
            const QString& paragraph = column.paragraphs.at(column.next);
            if (paragraph.isEmpty() && empties == EmptyParagraphs::Untested) {
                ++column.lines;
                column.y += lh;
                if (count)
                    count->place(1);
                ++column.next;
                continue;
            }
            const QRect box = paragraphBox(painter, cell.width, paragraph);
            const int height = box.height();
            const int room = contentBottom - column.y + 1;
            if (column.offset == 0) {
                if (height > room && height <= freshRoom)
                    return false;
                if (breakLine >= 1 && column.lines >= breakLine && !column.forced) {
                    column.forced = true;
                    // Breaking at the top of a page would only leave that page empty.
                    if (column.y != firstContentY())
                        return false;
                }
            }
            if (height - column.offset <= room && column.offset == 0) {
                if (drawingPass)
                    draw_text_ml(painter, QRect(cell.x + box.left(), column.y, box.width(), height),
                                 paragraph, MultiLineFlags);
                column.y += height;
            } else {
                // Taller than a page: whole lines as far as they fit, the rest on the next pages.
                const CKzParagraphLines lines(painter, paragraph, box.width());
                int cut = lines.cutWithin(column.offset, column.offset + room, height);
                if (cut == column.offset) {
                    if (column.y != firstContentY())
                        return false;
                    cut = std::min(height, column.offset + room); // a line taller than a page
                }
                if (drawingPass) {
                    const int half = text_area_sl(painter, QStringLiteral("X")).width() / 2;
                    painter.setClipRect(
                        QRect(cell.x + box.left(), column.y, box.width() + half, cut - column.offset));
                    lines.draw(painter, cell.x + box.left(), column.y, column.offset, cut);
                }
                column.y += cut - column.offset;
                column.offset = cut;
                if (cut < height)
                    return false;
                column.offset = 0;
            }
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
            columns[c].paragraphs = i < cell.size() ? cell.at(i).text.split(LineFeed) : QStringList();
            columns[c].next = 0;
            columns[c].offset = 0;
        }
        forever
        {
            bool finished = true;
            for (int c = 0; c < cells.size(); ++c) {
                ColumnState& column = columns[c];
                column.y = rowY;
                const QList<CText>& cell = *cells.at(c).cell;
                if (i >= cell.size())
                    continue;
                const CText& item = cell.at(i);
                painter.setFont(item.ownFont ? item.font : font);
                const int lh = CKzPrintout::lineHeight(painter, painter.font());
                if (!walk(column, cells.at(c), lh, counts ? &(*counts)[c] : nullptr))
                    finished = false;
            }
            if (finished)
                break;
            if (drawingPass) {
                reset_clipping(painter);
                for (int c = 1; c < cells.size(); ++c) {
                    const int x = cells.at(c).x - halfGapWidth;
                    painter.drawLine(x, ruleTop, x, contentBottom);
                }
            }
            const QFont kept = painter.font();
            next_page(painter);
            painter.setFont(kept);
            rowY = curY;
            ruleTop = ruleBottom = curY;
            if (counts) {
                for (WidowCount& count : *counts)
                    count.pageBroken();
            }
        }
        for (const ColumnState& column : columns)
            rowY = std::max(rowY, column.y);
    }
    return rowY;
}

int CKzPrintoutReport::draw_row(QPainter& painter, const QFont& font, int x1, int width1,
                                const QList<CText>& cell1, int x2, int width2, const QList<CText>& cell2,
                                int breakLine)
{
    return layRow(painter, font, {{x1, width1, &cell1}, {x2, width2, &cell2}}, breakLine,
                  EmptyParagraphs::Untested, nullptr);
}

int CKzPrintoutReport::draw_row(QPainter& painter, const QFont& font, int x1, int width1,
                                const QList<CText>& cell1, int x2, int width2, const QList<CText>& cell2,
                                int x3, int width3, const QList<CText>& cell3, int breakLine)
{
    return layRow(painter, font, {{x1, width1, &cell1}, {x2, width2, &cell2}, {x3, width3, &cell3}},
                  breakLine, EmptyParagraphs::Measured, nullptr);
}

int CKzPrintoutReport::draw_row(QPainter& painter, const QFont& font, int x1, int width1,
                                const QList<CText>& cell1, int x2, int width2, const QList<CText>& cell2,
                                int x3, int width3, const QList<CText>& cell3, int x4, int width4,
                                const QList<CText>& cell4, int breakLine)
{
    return layRow(painter, font,
                  {{x1, width1, &cell1}, {x2, width2, &cell2}, {x3, width3, &cell3}, {x4, width4, &cell4}},
                  breakLine, EmptyParagraphs::Measured, nullptr);
}
