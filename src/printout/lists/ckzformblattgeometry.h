#pragma once

#include <QVector>

// The layout rules of the blank report form, in device pixels: ruled blocks of
// a heading and four lines in two columns, whole blocks per page below the info band.
namespace CKzFormblattGeometry {
constexpr int LinesPerBlock = 4;
constexpr int BlockSpacer = 150;
constexpr float LineSpacing = 1.5f;

// A heading line and four ruled lines 1.5 lines apart.
int blockHeight(int lineHeight);

struct Columns
{
    int width = 0;
    int left = 0;
    int right = 0;
};
// The two line columns with the spacer between them.
Columns columns(int printWidth, int leftMargin);

// How many of the remaining blocks the page takes below the info band: whole
// blocks whose bottom stays within the content height, at least one.
int blocksOnPage(int remaining, int infoHeight, int blockHeight, int lineHeight, int contentHeight);
// The pages the blocks fill; one page without blocks.
int pageCount(int blocks, int infoHeight, int blockHeight, int lineHeight, int contentHeight);
// The offsets of the ruled lines below a block's top for a heading of height h.
QVector<int> ruleOffsets(int headingHeight);
} // namespace CKzFormblattGeometry
