#pragma once

#include "ckzlistrequest.h"

#include <QString>

#include <functional>

// What left a list across reports empty. The list's own reader is asked again:
// with rows of every company and of none, first over all dates, then over the
// chosen range.
namespace CKzEmptyListCause {
enum Cause
{
    NothingToList,   // not even without date range and company filter
    DateRange,       // the chosen range holds nothing, whatever the company
    WithoutCompany,  // there are only rows without company, and they were left out
    ChosenCompanies, // the chosen companies have nothing
};
// True when the list's reader finds anything for the request.
using Reader = std::function<bool(const CKzListRequest& request)>;
Cause of(const CKzListRequest& request, const Reader& findsAny);

// A list's messages, one a cause; of a pair the first where the request had the
// current report only (nothing to list) or a date range (the company causes).
struct Messages
{
    QString nothingInReport;
    QString nothingInDiary;
    QString dateRange;
    QString withoutCompanyInRange;
    QString withoutCompany;
    QString chosenCompaniesInRange;
    QString chosenCompanies;
};
QString message(Cause cause, const CKzListRequest& request, const Messages& messages);
} // namespace CKzEmptyListCause
