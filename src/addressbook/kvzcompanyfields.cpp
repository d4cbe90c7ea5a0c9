/*
 * Supplies the column names of a company's text fields, taken from KVZTableView, with their
 * widths, and cuts values to such a width.
 */
#include "kvzcompanyfields.h"

#include "kvztableview.h"

namespace KVZCompanyFields {
const QStringList& columns()
{
    return KVZTableView::CompanyWidthColumns;
}

int width(int field)
{
    // As declared by the document schema.
    static const int widths[Count] = {64, 64, 64, 128, 128, 16, 64, 64, 64, 64, 128};
    return field >= 0 && field < Count ? widths[field] : 0;
}

QString cutToWidth(const QString& value, int width)
{
    if (value.size() <= width)
        return value;
    int keep = qMax(0, width);
    // For width 1 and a value starting with a surrogate pair, keep drops to 0 and the result is
    // empty.
    if (keep > 0 && value.at(keep - 1).isHighSurrogate() && value.at(keep).isLowSurrogate())
        --keep;
    return value.left(keep);
}
} // namespace KVZCompanyFields
