/*
 * Tracks which rectangles of a frame are taken and finds room for new boxes. registerSpace records
 * a claim, and isSpaceAvailable tests a box against the claims and the frame. getLineParts
 * collects the claims beside a line, which invertColumns can turn into the free gaps. clearRows
 * moves currentY below all claims and then forgets them, so nothing above currentY may be offered
 * again.
 */
#include "arrangeinfo.h"

#include <algorithm>

namespace print {
namespace output {

namespace {
// Edges that only touch do not overlap: 0 to 10 and 10 to 20 can stand side by side.
bool overlap(long a1, long a2, long b1, long b2)
{
    return a1 < b2 && b1 < a2;
}
} // namespace

void ArrangeInfo::ROW::simplify()
{
    // Sorted by left edge, an interval only needs comparing with its successor.
    std::stable_sort(columns.begin(), columns.end());
    for (size_t i = 0; i + 1 < columns.size();) {
        if (columns[i].right < columns[i + 1].left) {
            ++i;
            continue;
        }
        // The larger right edge is kept because the successor may lie inside: 0 to 50 and 10 to 20
        // stay 0 to 50. The index does not advance, since the merged interval may reach the next
        // one too.
        columns[i].right = std::max(columns[i].right, columns[i + 1].right);
        columns.erase(columns.begin() + long(i) + 1);
    }
}

// From 0 to 100 with 20 to 40 and 30 to 60 taken, the taken part merges to 20 to 60 and the result
// is 0 to 20 and 60 to 100. With nothing taken, the whole range is free.
void ArrangeInfo::ROW::invertColumns(long from, long to)
{
    std::vector<COLUMN> clipped;
    for (COLUMN column : columns) {
        column.left = std::max(column.left, from);
        column.right = std::min(column.right, to);
        // Intervals outside the range come out of the clipping empty or reversed and are dropped
        // here.
        if (column.left < column.right)
            clipped.push_back(column);
    }
    columns = clipped;
    simplify();
    std::vector<COLUMN> free;
    long p = from;
    for (const COLUMN& column : columns) {
        if (column.left > p)
            free.push_back({p, column.left});
        p = column.right;
    }
    if (to > p)
        free.push_back({p, to});
    columns = free;
}

ArrangeInfo::ArrangeInfo(const helper::Position& frame)
    : frame(frame), frameWidth(frame.unit, frame.right - frame.left), currentY(frame.top),
      lowestBottom(frame.top)
{
}

void ArrangeInfo::registerSpace(helper::Position rect)
{
    ROW row;
    row.top = rect.top;
    row.bottom = rect.bottom;
    row.columns.push_back({rect.left, rect.right});
    rows.push_back(row);
    // Unlike the rows, this mark survives clearRows.
    lowestBottom = std::max(lowestBottom, rect.bottom);
}

bool ArrangeInfo::isSpaceAvailable(const helper::Position& rect) const
{
    if (rect.top < currentY || rect.bottom > frame.bottom || rect.left < frame.left ||
        rect.right > frame.right)
        return false;
    for (const ROW& row : rows) {
        if (!overlap(row.top, row.bottom, rect.top, rect.bottom))
            continue;
        for (const ROW::COLUMN& column : row.columns) {
            if (overlap(column.left, column.right, rect.left, rect.right))
                return false;
        }
    }
    return true;
}

bool ArrangeInfo::isSpaceAvailable(helper::flags::POSITION_FLAGS pos, long width, long height,
                                   helper::Position& out) const
{
    out.unit = frame.unit;
    out.top = currentY;
    out.bottom = currentY + height;
    switch (pos) {
    case helper::flags::POSITION_LEFT:
        out.left = frame.left;
        out.right = frame.left + width;
        break;
    case helper::flags::POSITION_CENTER: {
        const long middle = (frame.left + frame.right) / 2;
        out.left = middle - width / 2;
        out.right = middle + width / 2;
        break;
    }
    case helper::flags::POSITION_RIGHT:
        out.right = frame.right;
        out.left = frame.right - width;
        break;
    default:
        break;
    }
    // A box wider than the frame is narrowed to it: centred at width 140 in a frame from 0 to 100,
    // it goes from -20 to 120 and ends as 0 to 100.
    out.left = std::max(out.left, frame.left);
    out.right = std::min(out.right, frame.right);
    if (isSpaceAvailable(out))
        return true;
    // Never negative, since getBottom starts from currentY. The moved box begins below every
    // claim, so none of them can block the second test.
    const long down = getBottom() - currentY;
    out.top += down;
    out.bottom += down;
    return isSpaceAvailable(out);
}

void ArrangeInfo::getLineParts(ROW& line) const
{
    for (const ROW& row : rows) {
        // Touching counts here, unlike in overlap: a claim that ends exactly at the line's top
        // still narrows the line.
        if (row.top <= line.bottom && line.top <= row.bottom)
            line.columns.insert(line.columns.end(), row.columns.begin(), row.columns.end());
    }
    line.simplify();
}

long ArrangeInfo::getBottom() const
{
    long bottom = currentY;
    for (const ROW& row : rows)
        bottom = std::max(bottom, row.bottom);
    return bottom;
}

long ArrangeInfo::clearRows()
{
    currentY = getBottom();
    rows.clear();
    return currentY;
}
} // namespace output
} // namespace print
