/*
 * Turns measured text widths into column widths, wrapped lines and page slices. The widths from
 * columns() go into block(), which wraps the texts and gives each line a top relative to its
 * block; pages() then maps the finished blocks to ranges of line indexes per page. emailRect()
 * places the line that block() marks as across. No state is kept between calls, so blocks must be
 * built anew when the column widths or the font measures change.
 */
#include "ckzfirmlistgeometry.h"

#include "ckzprintgeometry.h"

#include <algorithm>

namespace CKzFirmListGeometry {
using CKzPrintGeometry::wrapLine;

Columns startColumns(int printWidth)
{
    Columns c;
    c.type = int(0.2L * printWidth);
    c.address = int(0.4L * printWidth - ColumnGap);
    // The contact column takes what is left, so the rounding of the other two ends up here and the
    // widths plus both gaps give printWidth again: 1001 gives 200, 370 and 371.
    c.contact = printWidth - c.type - c.address - 2 * ColumnGap;
    return c;
}

Columns columns(int printWidth, int naturalType, int naturalAddress, int naturalContact)
{
    const Columns start = startColumns(printWidth);
    if (naturalType <= start.type && naturalAddress <= start.address && naturalContact <= start.contact)
        return start;
    const int available = std::max(0, printWidth - 2 * ColumnGap);
    const std::array<int, 3> natural{std::max(0, naturalType), std::max(0, naturalAddress),
                                     std::max(0, naturalContact)};
    std::array<int, 3> widths{};
    // Summed in 64 bits, since three large int widths could overflow an int.
    const qint64 sum = qint64(natural[0]) + natural[1] + natural[2];
    if (sum <= available) {
        // With 941 available and natural widths 300, 200 and 200 the share is 80, which gives 380,
        // 280 and 280. The division can leave up to two pixels unused.
        const int share = int((available - sum) / 3);
        for (int k = 0; k < 3; ++k)
            widths[k] = natural[k] + share;
    } else {
        // From the narrowest up: a column within an even share of what is left keeps
        // its natural width; the others split what is left evenly.
        std::array<int, 3> order{0, 1, 2};
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return natural[a] < natural[b]; });
        int rest = available;
        bool narrowing = false;
        for (int i = 0; i < 3; ++i) {
            const int k = order[i];
            const int even = rest / (3 - i);
            // With 941 available and widths 100, 500 and 600: 100 is within 313 and stays, 500
            // exceeds 841 / 2 = 420 and gets 420, the last column gets the remaining 421.
            narrowing = narrowing || natural[k] > even;
            widths[k] = narrowing ? even : natural[k];
            rest -= widths[k];
        }
    }
    return {widths[0], widths[1], widths[2]};
}

Block block(const BlockTexts& texts, const Columns& columns, int printWidth, const Metrics& metrics)
{
    Block result;
    const std::array<QStringList, 3> title{wrapLine(columns.type, texts.type, metrics.boldWidth),
                                           wrapLine(columns.address, texts.company, metrics.boldWidth),
                                           wrapLine(columns.contact, texts.name, metrics.boldWidth)};
    // The column with the most lines sets the band's height; value(i) yields an empty text for the
    // shorter ones.
    const int titleLines = std::max({title[0].size(), title[1].size(), title[2].size()});
    for (int i = 0; i < titleLines; ++i)
        result.lines << Line{i * metrics.titleHeight,
                             metrics.titleHeight,
                             true,
                             {title[0].value(i), title[1].value(i), title[2].value(i)},
                             false};
    result.bandHeight = titleLines * metrics.titleHeight;

    const QStringList address = wrapLine(columns.address, texts.street, metrics.normalWidth) +
                                wrapLine(columns.address, texts.plzCity, metrics.normalWidth);
    QStringList contact;
    int acrossLine = -1;
    for (int k = 0; k < texts.contacts.size(); ++k) {
        const QString& text = texts.contacts.at(k);
        const int width = metrics.normalWidth(text);
        const bool mail = k == texts.contacts.size() - 1;
        if (mail && width > columns.contact && width <= printWidth && address.size() <= contact.size()) {
            acrossLine = contact.size();
            contact << text;
        } else {
            contact << wrapLine(columns.contact, text, metrics.normalWidth);
        }
    }
    const int bodyLines = std::max(address.size(), contact.size());
    for (int i = 0; i < bodyLines; ++i)
        result.lines << Line{result.bandHeight + i * metrics.lineHeight,
                             metrics.lineHeight,
                             false,
                             {QString(), address.value(i), contact.value(i)},
                             i == acrossLine};
    result.height = result.bandHeight + (bodyLines + 1) * metrics.lineHeight;
    return result;
}

QVector<Page> pages(const QVector<Block>& blocks, int pageHeight)
{
    QVector<Page> result;
    int y = 0;
    for (int b = 0; b < blocks.size(); ++b) {
        const Block& block = blocks.at(b);
        // The height compared here includes the empty line that ends the block.
        if (result.isEmpty() || (!result.last().isEmpty() && y + block.height > pageHeight)) {
            result.append(Page());
            y = 0;
        }
        const QVector<Line>& lines = block.lines;
        // A block without lines also leaves here, which keeps bottom() below from being asked for
        // line -1.
        if (y + block.height <= pageHeight || lines.isEmpty()) {
            result.last() << Slice{b, 0, int(lines.size()), y};
            y += block.height;
            continue;
        }
        // Taller than a page: it starts on an empty one and breaks between lines.
        const auto bottom = [&](int line) { return lines.at(line).top + lines.at(line).height; };
        for (int first = 0; first < lines.size();) {
            const int base = lines.at(first).top;
            // One line is taken without a test, so the loop advances even when a single line is
            // taller than the page.
            int end = first + 1;
            while (end < lines.size() && y + bottom(end) - base <= pageHeight)
                ++end;
            result.last() << Slice{b, first, end, y};
            y += bottom(end - 1) - base;
            first = end;
            if (first < lines.size()) {
                result.append(Page());
                y = 0;
            }
        }
        // Adds the empty line after the last slice. Lines ending at 50, 100, 140, 180, 220 and 260
        // in a block of height 300, on pages of 250, put five lines on the first page and one on
        // the second; y is then 40 + 40 = 80 for the next block.
        y += block.height - bottom(lines.size() - 1);
    }
    return result;
}

QRect emailRect(const QRect& contactCell, int textWidth, int printLeft, int printWidth)
{
    if (textWidth <= contactCell.width())
        return contactCell;
    // With the print area from 100 and 1000 wide, a text of 500 starts at 600; one of 1200 is
    // limited to 1000 and starts at 100.
    const int width = std::min(textWidth, printWidth);
    return QRect(printLeft + printWidth - width, contactCell.top(), width, contactCell.height());
}
} // namespace CKzFirmListGeometry
