#pragma once

#include "printtypes.h"

#include <list>
#include <vector>

namespace print {
namespace output {

// The record of one frame (or table cell) while items are poured into it: the
// current y and the rectangles images, lines, spaces and tables have claimed.
// Coordinates are in the print unit.
class ArrangeInfo
{
public:
    struct ROW
    {
        struct COLUMN
        {
            long left = 0;
            long right = 0;
            bool operator<(const COLUMN& other) const { return left < other.left; }
        };

        // The free gaps the intervals leave between from and to.
        void invertColumns(long from, long to);
        // Sorts the intervals and merges those that overlap or touch.
        void simplify();

        long top = 0;
        long bottom = 0;
        std::vector<COLUMN> columns;
    };

    explicit ArrangeInfo(const helper::Position& frame);

    void registerSpace(helper::Position rect);
    // A box of the size placed at the current y (else once more below everything
    // claimed); out receives the box in either case.
    bool isSpaceAvailable(helper::flags::POSITION_FLAGS pos, long width, long height,
                          helper::Position& out) const;
    bool isSpaceAvailable(const helper::Position& rect) const;
    void getLineParts(ROW& line) const;
    long getBottom() const;
    long clearRows();

    std::vector<ROW> rows;
    helper::Position frame;
    helper::Scale frameWidth;
    long currentY;
    long lowestBottom;
};
} // namespace output
} // namespace print
