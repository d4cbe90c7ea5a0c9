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
} // namespace KVZCompanyFields
