#pragma once

#include <QString>

// Column and order of the last header sort of a view on the document's two
// company lists (1: persons involved, 2: trades and firms); "pos" ascending
// until the user sorts. Read by the company-list printout.
extern QString sortColumnCompany1;
extern QString sortColumnCompany2;
extern Qt::SortOrder sortOrderCompany1;
extern Qt::SortOrder sortOrderCompany2;

namespace KVZCompanySort {
// Both lists back to "pos" ascending.
void reset();
// The ORDER BY terms of the category's last sort, e.g. "lastname DESC"; a
// column that is no company field counts as "pos".
QString orderBy(int category);
} // namespace KVZCompanySort
