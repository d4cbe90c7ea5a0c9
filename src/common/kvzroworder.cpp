/*
 * Compares two rows by their ready-made keys. The rule picks one of three comparisons and its
 * direction; rows with equal keys go before each other in neither order, as a sort needs.
 */
#include "kvzroworder.h"

namespace KVZRowOrder {

QString companyKey(const QString& company)
{
    return company.toLower();
}

namespace {
bool byDate(const Key& a, const Key& b, bool ascending)
{
    if (a.date != b.date)
        return ascending ? a.date < b.date : b.date < a.date;
    return a.company < b.company;
}

bool byCompany(const Key& a, const Key& b, bool ascending)
{
    if (a.company != b.company)
        return ascending ? a.company < b.company : b.company < a.company;
    return a.date < b.date;
}

bool byRemedy(const Key& a, const Key& b, bool ascending)
{
    if (a.remedy.isValid() != b.remedy.isValid())
        return a.remedy.isValid();
    if (a.remedy.isValid() && a.remedy != b.remedy)
        return ascending ? a.remedy < b.remedy : b.remedy < a.remedy;
    // Equal remedy dates, or none on both sides, leave it to the report date, which turns with the
    // direction: descending, a report of 5 April goes before one of 3 April.
    return byDate(a, b, ascending);
}
} // namespace

bool before(const Key& a, const Key& b, Rule rule)
{
    switch (rule) {
    case DateAscending:
        return byDate(a, b, true);
    case DateDescending:
        return byDate(a, b, false);
    case CompanyAscending:
        return byCompany(a, b, true);
    case CompanyDescending:
        return byCompany(a, b, false);
    case RemedyAscending:
        return byRemedy(a, b, true);
    case RemedyDescending:
        return byRemedy(a, b, false);
    }
    return false;
}

} // namespace KVZRowOrder
