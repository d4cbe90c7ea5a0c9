/*
 * Builds the photo table's column list: category 2 gets relation_id at the end instead of comment,
 * and a company column also changes the widths.
 */
#include "kvzphototablelayout.h"

#include <algorithm>

namespace KVZPhotoTableLayout {
QList<Column> columns(int category, bool hasCompanyColumn)
{
    const bool deficiencies = category == 2;
    QList<Column> shown;
    if (hasCompanyColumn) {
        shown << Column{QStringLiteral("caption"), 2, 20};
        if (!deficiencies)
            shown << Column{QStringLiteral("comment"), 2, 40};
        shown << Column{QStringLiteral("company_id"), 2, 40};
        // The other three columns share what these pixels leave, as 20 + 40 + 40 per cent.
        shown << Column{QStringLiteral("date"), 0, 70};
        if (deficiencies)
            shown << Column{QStringLiteral("relation_id"), 2, 40};
        return shown;
    }
    shown << Column{QStringLiteral("caption"), 2, 30};
    if (!deficiencies)
        shown << Column{QStringLiteral("comment"), 2, 30};
    shown << Column{QStringLiteral("date"), 2, 40};
    if (deficiencies)
        shown << Column{QStringLiteral("relation_id"), -1, 0};
    return shown;
}
} // namespace KVZPhotoTableLayout
