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
    ruleTop = ruleBottom = 0;
    const std::array<const Column*, 6> columns{&companyCells, &countCells, &typeCells,
                                               &timeCells,    &breakCells, &hourCells};
    bool filled = false;
    int rowCount = 0;
    for (const Column* column : columns) {
        filled = filled || (!column->isEmpty() && !is_empty(*column));
        rowCount = std::max(rowCount, int(column->size()));
    }
    if (!filled && !displayEmptyCategories)
        return false;

    const int headingHeight = drawSectionHeading(painter, heading);
    const int headingTop = curY;
    if (rowCount > 0)
        drawWorkforceRows(painter, columns, rowCount);
    if (!pageBreak)
        curY = std::max(curY, headingTop + headingHeight + lineHeight - 1);
    return true;
}

void CKzPrintoutReport::drawWorkforceRows(QPainter& painter, const std::array<const Column*, 6>& columns,
                                          int rowCount)
{
    const int tableWidth = printWidth - headingWidth - gapWidth;
    std::array<int, 5> others{};
    for (int k = 1; k < 6; ++k) {
        for (const QList<CText>& cell : *columns[k])
            others[k - 1] = std::max(
                others[k - 1],
                cell_rect(painter, contentsFont, QRect(0, 0, tableWidth, contentBottom), cell).width());
    }
    const CKzColumnWidths::Workforce geometry = CKzColumnWidths::workforce(
        marginLeft, headingWidth, gapWidth, tableWidth, others, !columns[0]->isEmpty(), [&](int width) {
            int widest = 0;
            for (const QList<CText>& cell : *columns[0])
                widest = std::max(widest, cell_rect(painter, contentsFont, width, cell).width());
            return widest;
        });
    const std::array<int, 6> flags{CompanyFlags, NumberFlags, TypeFlags, TimeFlags, BreakFlags, NumberFlags};
    const std::array<bool, 6> givenFont{false, false, false, true, true, false};
    const std::array<int, 6>& x = geometry.x;
    const std::array<int, 6>& w = geometry.widths;
    const double threshold = 1.5 * lineHeight;

    ruleTop = ruleBottom = curY;
    for (int i = 0; i < rowCount; ++i) {
        QVector<RowColumn> row;
        int height = 0;
        for (int k = 0; k < 6; ++k) {
            const QList<CText> cell = columns[k]->value(i);
            row << RowColumn{x[k], w[k], flags[k], givenFont[k], cell};
            height =
                std::max(height, cellRect4Workforce(painter, contentsFont, w[k], cell, flags[k]).height());
        }
        if (curY + height - 1 > contentBottom) {
            next_page(painter);
            ruleTop = ruleBottom = curY;
        }
        const int rowBottom = drawRowColumns(painter, row, {x[1] - halfGapWidth, x[3] - halfGapWidth});
        const int top = curY;
        const auto bottom = [&](int k) { return row.at(k).cell.isEmpty() ? top : row.at(k).bottom; };

        if (drawingPass) {
            const bool persons = (!blank(row.at(1).cell) && bottom(1) - top > threshold) ||
                                 (!row.at(2).cell.isEmpty() && !blank(row.at(1).cell) &&
                                  !blank(row.at(2).cell) && bottom(2) - top > threshold);
            if (persons) {
                const int y = int(bottom(1) - threshold);
                reset_clipping(painter);
                painter.drawLine(x[1] + TotalRuleInset, y, x[2] + w[2] - TotalRuleInset, y);
            }
            if (!blank(row.at(5).cell) && bottom(5) - top > threshold) {
                const int y = int(bottom(5) - threshold);
                reset_clipping(painter);
                painter.drawLine(x[5] + TotalRuleInset, y, x[5] + w[5] - TotalRuleInset, y);
            }
        }
        curY = ruleBottom = rowBottom;
        if (i < rowCount - 1 && drawingPass && rowBottom + halfLineHeight < contentBottom) {
            reset_clipping(painter);
            painter.drawLine(x[0], rowBottom + halfLineHeight, marginLeft + printWidth - 1,
                             rowBottom + halfLineHeight);
        }
        curY = rowBottom + lineHeight;
        if (drawingPass) {
            reset_clipping(painter);
            for (const int rule : {x[1] - halfGapWidth, x[3] - halfGapWidth})
                painter.drawLine(rule, ruleTop, rule, ruleBottom);
        }
    }
}

// Lays the columns out side by side from curY, each paragraph whole on one page. A
// column whose next paragraph does not fit goes on at the top of the next page,
// where the others go on as well; before each page break the column rules are
// drawn down to the page bottom. A paragraph taller than a page is placed once at
// the top of a page. curY is left at the top of the row on its last page; answers
// the row's bottom there, and leaves each column's bottom in its entry.
int CKzPrintoutReport::drawRowColumns(QPainter& painter, QVector<RowColumn>& row, const QVector<int>& rules)
{
    struct Paragraph
    {
        QString text;
        QFont font;
    };
    QVector<QVector<Paragraph>> paragraphs;
    for (const RowColumn& column : row) {
        QVector<Paragraph> list;
        for (const CText& item : column.cell) {
            const QFont font = item.ownFont ? item.font : contentsFont;
            for (const QString& text : item.text.split(QLatin1Char('\n')))
                list << Paragraph{text, font};
        }
        paragraphs << list;
    }
    QVector<int> next(row.size(), 0);
    const int givenLineHeight = CKzPrintout::lineHeight(painter, contentsFont);
    int rowTop = curY;
    forever
    {
        bool done = true;
        for (int k = 0; k < row.size(); ++k) {
            RowColumn& column = row[k];
            int y = rowTop;
            for (; next[k] < paragraphs.at(k).size(); ++next[k]) {
                const Paragraph& paragraph = paragraphs.at(k).at(next[k]);
                const QFont& measured = column.givenFont ? contentsFont : paragraph.font;
                painter.setFont(measured);
                QRect box(0, 0, 0,
                          column.givenFont ? givenLineHeight : CKzPrintout::lineHeight(painter, measured));
                if (!paragraph.text.isEmpty())
                    box = text_area_ml(painter, QRect(0, 0, column.width, 0), paragraph.text, column.flags);
                if (y + box.height() - 1 > contentBottom && y > firstContentY())
                    break;
                if (drawingPass && !paragraph.text.isEmpty()) {
                    painter.setFont(paragraph.font);
                    draw_text_ml(painter, QRect(column.x + box.left(), y, box.width(), box.height()),
                                 paragraph.text, column.flags);
                }
                y += box.height();
            }
            column.bottom = y;
            done = done && next[k] == paragraphs.at(k).size();
        }
        if (done)
            break;
        if (drawingPass) {
            reset_clipping(painter);
            for (const int rule : rules)
                painter.drawLine(rule, ruleTop, rule, contentBottom);
        }
        next_page(painter);
        rowTop = curY;
        ruleTop = ruleBottom = curY;
    }
    int bottom = rowTop;
    for (const RowColumn& column : row)
        bottom = std::max(bottom, column.bottom);
    return bottom;
}
