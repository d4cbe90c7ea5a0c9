/*
 * Builds a table and lays it out row by row, as far as the frame allows. Columns are set first,
 * then rows, then items for the last row. Arranging fixes the table's edges and column widths,
 * gives each cell an ArrangeInfo of its own, and removes items and rows as they are finished. What
 * is left, together with one continued flag per column, is the state from which the next frame
 * goes on.
 */
#include "printflowtable.h"

#include "printoutput.h"

#include <algorithm>

namespace print {
namespace output {
namespace flow {

using helper::Position;
using helper::Scale;

bool FlowTableItem::addColumn(const Scale& width)
{
    // addRow gives a row as many cells as there are columns at that time, so a later column would
    // have no cell in the rows already made.
    if (!rows.empty())
        return false;
    columns.push_back(width);
    continuedFlags.push_back(false);
    return true;
}

bool FlowTableItem::addRow()
{
    if (columns.empty())
        return false;
    rows.emplace_back(columns.size());
    return true;
}

bool FlowTableItem::addFlowItem(unsigned long column, FlowItemPtr& item)
{
    if (rows.empty() || column >= rows.back().size() || !item)
        return false;
    // Items join the back of the cell and are arranged from the front, so they appear in the order
    // they were added.
    rows.back()[column].push_back(std::move(item));
    return true;
}

// The continued argument is not used, because each column remembers for itself whether its front
// item was refused.
bool FlowTableItem::arrangeFlowItem(ArrangeInfo& info, PageOutput& page, PrintManager& manager, bool)
{
    const helper::flags::UNIT unit = manager.getPrintUnit();
    long tableWidth = 0;
    if (!manager.toPrintUnit(width, info.frameWidth, tableWidth))
        return false;
    // Position takes left, bottom, right and top in that order. The table starts with no height,
    // and bottom moves down with each row while top stays.
    Position table(unit, 0, info.currentY, 0, info.currentY);
    const long frameLeft = info.frame.left;
    const long frameRight = info.frame.right;
    switch (position) {
    case helper::flags::POSITION_LEFT:
        table.left = frameLeft;
        table.right = frameLeft + tableWidth;
        break;
    case helper::flags::POSITION_CENTER:
        table.left = (frameLeft + frameRight - tableWidth) / 2;
        table.right = (frameLeft + frameRight + tableWidth) / 2;
        break;
    case helper::flags::POSITION_RIGHT:
        table.left = frameRight - tableWidth;
        table.right = frameRight;
        break;
    default:
        break;
    }
    // A table wider than its frame is cut to the frame's edges, and the column widths below are
    // based on what remains.
    table.left = std::max(table.left, frameLeft);
    table.right = std::min(table.right, frameRight);

    std::vector<long> widths;
    long sum = 0;
    for (const Scale& column : columns) {
        long w = 0;
        if (!manager.toPrintUnit(column, Scale(unit, table.width()), w))
            return false;
        widths.push_back(w);
        sum += w;
    }
    // Columns that are too wide together shrink in proportion: two of 600 in a table of 900 become
    // 600 * 900 / 1200 = 450 each. Narrower columns are not stretched.
    if (sum > table.width() && sum > 0) {
        for (long& w : widths)
            w = w * table.width() / sum;
    }
    Position spacing(unit, 0, 0, 0, 0);
    if (cellInfo.spacing.unit != helper::flags::UNIT_UNDEFINED &&
        !manager.toPrintUnit(cellInfo.spacing, spacing))
        return false;

    // Uses the table's bottom at the time of the call, so it must run after the row's bottom is
    // set.
    auto verticalLine = [&](long x) {
        page.createLine(Position(unit, x, table.bottom, x, table.top), border.color, border.thickness);
    };
    while (!rows.empty()) {
        std::vector<Cell>& row = rows.front();
        long rowBottom = table.bottom + spacing.top;
        long x = 0;
        for (size_t c = 0; c < row.size() && c < widths.size() && c < continuedFlags.size(); ++c) {
            // A cell may reach down to the frame's bottom; how high the row becomes is known only
            // after its items are arranged.
            const Position cell(unit, table.left + x + spacing.left, info.frame.bottom,
                                table.left + x + widths[c] - spacing.right, table.bottom + spacing.top);
            ArrangeInfo cellInfoRecord(cell);
            // The cell starts with the room already taken in the outer frame, so its items keep
            // clear of it.
            cellInfoRecord.rows = info.rows;
            Cell& items = row[c];
            while (!items.empty()) {
                if (!items.front()->arrangeFlowItem(cellInfoRecord, page, manager, continuedFlags[c])) {
                    // The refused item stays at the front, and the flag tells it at the next
                    // attempt that it was refused before. The other cells of the row still get
                    // their turn.
                    continuedFlags[c] = true;
                    break;
                }
                continuedFlags[c] = false;
                items.pop_front();
                manager.noteProgress();
            }
            // The row ends at its lowest cell, whether that depth comes from claimed boxes or from
            // lines of text.
            rowBottom = std::max({rowBottom, cellInfoRecord.lowestBottom, cellInfoRecord.currentY});
            x += widths[c];
        }
        table.bottom = rowBottom + spacing.bottom;
        // Worked out before the row is removed, because row refers to the front element and must
        // not be used after pop_front.
        const bool done = std::all_of(row.begin(), row.end(), [](const Cell& cell) { return cell.empty(); });
        if (done)
            rows.pop_front();
        if (drawBorder || drawCellBorder) {
            if (drawBorder)
                verticalLine(table.left);
            long lineX = table.left;
            for (size_t i = 0; i < widths.size(); ++i) {
                lineX += widths[i];
                // Lines between columns are drawn with either flag, the two outer edges only with
                // drawBorder.
                if (i + 1 < widths.size() || drawBorder)
                    verticalLine(lineX);
            }
            // The last row is already gone from rows when it is finished, so no line is drawn
            // beneath it.
            if (!rows.empty())
                page.createLine(Position(unit, table.left, table.bottom, table.right, table.bottom),
                                border.color, border.thickness);
        }
        if (!done)
            break;
    }
    // The items claimed room only in their cells' records; this claims the whole table in the
    // frame, so that what follows keeps clear of it.
    info.registerSpace(Position(unit, table.left, table.bottom, table.right, table.top));
    return rows.empty();
}

FlowTableItem* createTable(helper::flags::POSITION_FLAGS position, const Scale& width)
{
    auto* table = new FlowTableItem;
    table->position = position;
    table->width = width;
    return table;
}
} // namespace flow
} // namespace output
} // namespace print
