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
    for (int k = 0; k < 3; ++k) {
        hasText[k] = !columns[k]->isEmpty() && !is_empty(*columns[k]);
        rowCount = std::max(rowCount, int(columns[k]->size()));
    }
    if (std::none_of(hasText.cbegin(), hasText.cend(), [](bool text) { return text; }) &&
        !displayEmptyCategories)
        return false;

    const int headingHeight = drawSectionHeading(painter, heading);
    const int headingTop = curY;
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
    const std::array<int, 3> flags{WrappingFlags, LineFlags, WrappingFlags};

    ruleTop = ruleBottom = curY;
    for (int i = 0; i < rowCount; ++i) {
        std::array<QList<CText>, 3> cells;
        int height = 0;
        for (int k = 0; k < 3; ++k) {
            cells[k] = columns[k]->value(i);
            if (!cells[k].isEmpty())
                height = std::max(
                    height, cellRect4Workforce(painter, contentsFont, geometry.widths[k], cells[k], flags[k])
                                .height());
        }
        if (curY + height - 1 > contentBottom) {
            next_page(painter);
            ruleTop = ruleBottom = curY;
        }
        const int top = curY;
        int rowBottom = top;
        for (int k = 0; k < 3; ++k) {
            if (!cells[k].isEmpty())
                rowBottom = std::max(rowBottom, draw_cell(painter, contentsFont, QPoint(geometry.x[k], curY),
                                                          geometry.widths[k], cells[k], -1, flags[k], false));
        }
        curY = ruleBottom = rowBottom;
        if (i < rowCount - 1 && drawingPass && rowBottom + halfLineHeight < contentBottom) {
            reset_clipping(painter);
            painter.drawLine(x1, rowBottom + halfLineHeight, x1 + tableWidth - 1, rowBottom + halfLineHeight);
        }
        curY = rowBottom + lineHeight;
        if (drawingPass) {
            reset_clipping(painter);
            if (geometry.ruleA)
                painter.drawLine(geometry.x[1] - halfGapWidth, ruleTop, geometry.x[1] - halfGapWidth,
                                 ruleBottom);
            if (geometry.ruleB)
                painter.drawLine(geometry.x[2] - halfGapWidth, ruleTop, geometry.x[2] - halfGapWidth,
                                 ruleBottom);
        }
    }
    raiseToHeading();
    return true;
}

int CKzPrintoutReport::drawSectionHeading(QPainter& painter, const QList<CText>& heading)
{
    const int height = cell_rect(painter, headingFont, headingWidth, heading).height();
    if (curY + height - 1 > contentBottom)
        next_page(painter);
    draw_cell(painter, headingFont, QPoint(marginLeft, curY), headingWidth, heading, -1, MultiLineFlags,
              false);
    pageBreak = false;
    return height;
}
