#pragma once

#include <QRect>
#include <QVector>

// The layout rules of the company list, in device pixels: the three columns of a
// block, the blocks per page, the page count and the places of the lines.
namespace CKzFirmListGeometry {
constexpr int ColumnGap = 30;

struct Columns
{
    int type = 0;
    int address = 0;
    int contact = 0;
};

// The start widths: a fifth, two fifths less a gap, and the rest less both gaps.
Columns startColumns(int printWidth);
// The start widths while every natural width fits them; otherwise the natural
// widths share what the print width leaves beside both gaps. When the first two
// leave the contact column less than a quarter of the print width, it keeps that
// quarter and the first two share the rest by their natural widths.
Columns columns(int printWidth, int naturalType, int naturalAddress, int naturalContact);

// Whole blocks on a page, at least one (a taller block stands alone on its page).
int blocksPerPage(int contentHeight, int blockHeight);
// The pages of a section of the records; an empty section takes none.
int pageCount(int records, int perPage);

// The tops of the four contact lines below a block's top.
QVector<int> lineTops(int titleHeight, int lineHeight);
// Where the e-mail line is drawn: in the contact cell while it fits, else
// right-aligned to the print area's right edge (cut at its left edge).
QRect emailRect(const QRect& contactCell, int textWidth, int printLeft, int printWidth);
} // namespace CKzFirmListGeometry
