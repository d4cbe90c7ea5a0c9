#include "ckzfirmlistgeometry.h"

#include <algorithm>

namespace CKzFirmListGeometry {
Columns startColumns(int printWidth)
{
    Columns c;
    c.type = int(0.2L * printWidth);
    c.address = int(0.4L * printWidth - ColumnGap);
    c.contact = printWidth - c.type - c.address - 2 * ColumnGap;
    return c;
}

Columns columns(int printWidth, int naturalType, int naturalAddress, int naturalContact)
{
    const Columns start = startColumns(printWidth);
    if (naturalType <= start.type && naturalAddress <= start.address && naturalContact <= start.contact)
        return start;
    const int available = printWidth - 2 * ColumnGap;
    const int sum = naturalType + naturalAddress + naturalContact;
    if (sum < available) {
        const int share = (available - sum) / 3;
        return {naturalType + share, naturalAddress + share, naturalContact + share};
    }
    Columns c{naturalType, naturalAddress, available - naturalType - naturalAddress};
    const int quarter = printWidth / 4;
    if (c.contact < quarter) {
        c.contact = quarter;
        const int rest = std::max(0, available - quarter);
        const qint64 both = qint64(naturalType) + naturalAddress;
        c.type = both > 0 ? int(rest * naturalType / both) : rest / 2;
        c.address = rest - c.type;
    }
    return c;
}

int blocksPerPage(int contentHeight, int blockHeight)
{
    if (blockHeight <= 0)
        return 1;
    return std::max(1, contentHeight / blockHeight);
}

int pageCount(int records, int perPage)
{
    if (records <= 0)
        return 0;
    perPage = std::max(1, perPage);
    return (records + perPage - 1) / perPage;
}

QVector<int> lineTops(int titleHeight, int lineHeight)
{
    return {titleHeight, titleHeight + lineHeight, titleHeight + 2 * lineHeight,
            titleHeight + 3 * lineHeight};
}

QRect emailRect(const QRect& contactCell, int textWidth, int printLeft, int printWidth)
{
    if (textWidth <= contactCell.width())
        return contactCell;
    const int width = std::min(textWidth, printWidth);
    return QRect(printLeft + printWidth - width, contactCell.top(), width, contactCell.height());
}
} // namespace CKzFirmListGeometry
