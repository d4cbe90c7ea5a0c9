/*
 * Finds out why a list came back empty by asking its reader again with fewer restrictions, the
 * widest request first. The request passed to of must already have found nothing, because the
 * company filter is blamed by elimination.
 */
#include "ckzemptylistcause.h"

namespace {
// The request with the rows of every company and of none.
CKzListRequest everyCompany(CKzListRequest request)
{
    if (request.options.size() < 3)
        request.options.resize(3);
    request.options.setBit(1);
    request.options.clearBit(2);
    request.companyIds.clear();
    return request;
}
} // namespace

namespace CKzEmptyListCause {

Cause of(const CKzListRequest& request, const Reader& findsAny)
{
    CKzListRequest anyDate = everyCompany(request);
    anyDate.dateFilter = false;
    anyDate.from = anyDate.to = QDate();
    if (!findsAny(anyDate))
        return NothingToList;
    // With rows in May only and March chosen, the first query finds something and this one
    // nothing, so the range is the cause.
    if (request.dateFilter && !findsAny(everyCompany(request)))
        return DateRange;
    // Rows exist in the range, so only the company filter can have removed them.
    return request.chosenCompanies() ? ChosenCompanies : WithoutCompany;
}

QString message(Cause cause, const CKzListRequest& request, const Messages& messages)
{
    switch (cause) {
    case NothingToList:
        return request.currentOnly() ? messages.nothingInReport : messages.nothingInDiary;
    case DateRange:
        return messages.dateRange;
    case WithoutCompany:
        return request.dateFilter ? messages.withoutCompanyInRange : messages.withoutCompany;
    case ChosenCompanies:
        return request.dateFilter ? messages.chosenCompaniesInRange : messages.chosenCompanies;
    }
    return QString();
}

} // namespace CKzEmptyListCause
