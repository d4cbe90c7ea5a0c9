/*
 * Holds the sort state of both company lists in globals and turns it into ORDER BY terms, letting
 * only known company fields into the SQL text.
 */
#include "kvzcompanysort.h"

#include "ckzshared.h"

QString sortColumnCompany1 = QStringLiteral("pos");
QString sortColumnCompany2 = QStringLiteral("pos");
Qt::SortOrder sortOrderCompany1 = Qt::AscendingOrder;
Qt::SortOrder sortOrderCompany2 = Qt::AscendingOrder;

namespace {
constexpr int CompanyFieldCount = 11;

bool isCompanyField(const QString& column)
{
    for (int index = 1; index <= CompanyFieldCount; ++index) {
        if (CKzShared::getCompanyFieldByIndex(index) == column)
            return true;
    }
    return false;
}
} // namespace

namespace KVZCompanySort {
void reset()
{
    sortColumnCompany1 = QStringLiteral("pos");
    sortColumnCompany2 = QStringLiteral("pos");
    sortOrderCompany1 = Qt::AscendingOrder;
    sortOrderCompany2 = Qt::AscendingOrder;
}

QString orderBy(int category)
{
    // A category other than 1 reads the state of the second list.
    const QString& column = category == 1 ? sortColumnCompany1 : sortColumnCompany2;
    const Qt::SortOrder order = category == 1 ? sortOrderCompany1 : sortOrderCompany2;
    // The fallback replaces only the column, not the direction: an unknown column sorted
    // descending gives "pos DESC".
    return (isCompanyField(column) ? column : QStringLiteral("pos")) +
           (order == Qt::DescendingOrder ? QStringLiteral(" DESC") : QStringLiteral(" ASC"));
}
} // namespace KVZCompanySort
