#pragma once

#include <QStringList>

// The eleven text fields of a company, in the order of table company, with the
// widths of its columns.
namespace KVZCompanyFields {
const int Count = 11;
// "type", "firstname", ..., "email".
const QStringList& columns();
// The largest length the column keeps, in UTF-16 code units.
int width(int field);
} // namespace KVZCompanyFields
