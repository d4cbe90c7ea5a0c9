#pragma once

#include <QRect>
#include <QStringList>
#include <QVector>

#include <array>
#include <functional>

// The layout rules of the company list, in device pixels: the three columns of a
// block, the lines of a block with its texts wrapped into their columns, the pages
// and the places of the lines.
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
// The start widths while every natural width fits them. Otherwise, while the three
// natural widths fit beside both gaps, each column gets its natural width and a third
// of the rest. When they do not fit, a column whose text fits keeps its natural width
// and only the widest narrow, to one width that fills the print width.
Columns columns(int printWidth, int naturalType, int naturalAddress, int naturalContact);

// The texts of one company block as printed.
struct BlockTexts
{
    QString type;
    QString company;
    QString name;
    QString street;
    QString plzCity;
    QStringList contacts; // telephone, telefax, mobile and e-mail line
};

// How the block's texts measure: their single-line widths in the bold and the
// normal font, and the heights of a title line and a contact line.
struct Metrics
{
    std::function<int(const QString&)> boldWidth;
    std::function<int(const QString&)> normalWidth;
    int titleHeight = 0;
    int lineHeight = 0;
};

// One printed line of a block, with its text in each of the three columns.
struct Line
{
    int top = 0; // below the block's top
    int height = 0;
    bool band = false; // a line of the shaded title band
    std::array<QString, 3> texts;
    bool across = false; // the contact text stands right-aligned to the print area's right edge
};

// A block: the title band (type, company, name, each wrapped in its column), the
// rule under it, and below the street and the postcode with the city beside the
// four contact lines, each text wrapped in its column; then one empty line. The
// e-mail line too wide for its column stands right-aligned to the print area while
// it fits the print width and no address line stands beside it; otherwise it wraps.
struct Block
{
    QVector<Line> lines;
    int bandHeight = 0; // the rule's place below the block's top
    int height = 0;     // the lines and the empty line below them
};
Block block(const BlockTexts& texts, const Columns& columns, int printWidth, const Metrics& metrics);

// The lines of a block on a page, drawn from top below the content top.
struct Slice
{
    int block = 0;
    int firstLine = 0;
    int endLine = 0;
    int top = 0;
};
using Page = QVector<Slice>;
// Blocks follow each other down the page; a block that does not fit below the last
// one moves whole to the next page. Only a block taller than a page is broken
// between its lines, as many on each page as fit (at least one).
QVector<Page> pages(const QVector<Block>& blocks, int pageHeight);

// Where the e-mail line is drawn: in the contact cell while it fits, else
// right-aligned to the print area's right edge (cut at its left edge).
QRect emailRect(const QRect& contactCell, int textWidth, int printLeft, int printWidth);
} // namespace CKzFirmListGeometry
