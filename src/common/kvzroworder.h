#pragma once

#include <QDate>
#include <QString>

// The orders of the lists across reports over keys parsed from their rows: the
// report date, the remedy date and the lower-cased company text, with fixed
// tie-breaks (one day's rows by company ascending, one company's rows by date
// ascending, rows without a remedy date last).
namespace KVZRowOrder {
enum Rule
{
    DateAscending,
    DateDescending,
    CompanyAscending,
    CompanyDescending,
    RemedyAscending,
    RemedyDescending
};

struct Key
{
    QDate date;      // invalid: before every valid date
    QDate remedy;    // invalid: after every valid one, in both directions
    QString company; // lower-cased; compared by code units
};

// The company key of a company text.
QString companyKey(const QString& company);

// True when a goes before b.
bool before(const Key& a, const Key& b, Rule rule);
} // namespace KVZRowOrder
