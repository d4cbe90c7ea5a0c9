/*
 * Computes the places of ruled blocks from a line height and the page measures. pageCount() runs
 * blocksOnPage() page by page with the same info band height on each, so a painter that uses the
 * same arguments gets the same split.
 */
#include "ckzformblattgeometry.h"

#include <algorithm>

namespace CKzFormblattGeometry {
int blockHeight(int lineHeight)
{
    return int(LinesPerBlock * lineHeight * LineSpacing + lineHeight);
}

Columns columns(int printWidth, int leftMargin)
{
    Columns c;
    c.width = (printWidth - BlockSpacer) >> 1;
    c.left = leftMargin;
    c.right = leftMargin + BlockSpacer + c.width;
    return c;
}

int blocksOnPage(int remaining, int infoHeight, int blockHeight, int lineHeight, int contentHeight)
{
    int count = 0;
    int y = infoHeight;
    while (count < remaining && y < contentHeight && y + blockHeight <= contentHeight) {
        ++count;
        y += blockHeight + lineHeight;
    }
    // At least one block per page lets the loop in pageCount() end; with nothing remaining the
    // result is 0.
    return std::min(remaining, std::max(1, count));
}

int pageCount(int blocks, int infoHeight, int blockHeight, int lineHeight, int contentHeight)
{
    int pages = 1;
    int done = blocksOnPage(blocks, infoHeight, blockHeight, lineHeight, contentHeight);
    while (done < blocks) {
        ++pages;
        done += blocksOnPage(blocks - done, infoHeight, blockHeight, lineHeight, contentHeight);
    }
    return pages;
}

QVector<int> ruleOffsets(int headingHeight)
{
    QVector<int> offsets;
    int y = headingHeight;
    for (int line = 0; line < LinesPerBlock; ++line) {
        // Each step is cut to whole pixels before the next: a heading of 20 gives 50, 80, 110 and
        // 140.
        y = int(y + LineSpacing * headingHeight);
        offsets << y;
    }
    return offsets;
}
} // namespace CKzFormblattGeometry
