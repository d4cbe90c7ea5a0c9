#pragma once

#include <QString>
#include <QStringList>

// The eleven text fields of a company, in the order of table company, with the
// widths of its columns.
namespace KVZCompanyFields {
const int Count = 11;
// "type", "firstname", ..., "email".
const QStringList& columns();
// The largest length the column keeps, in UTF-16 code units.
int width(int field);
// The value cut to at most width code units; a character of two code units that the
// cut would split goes whole.
QString cutToWidth(const QString& value, int width);
} // namespace KVZCompanyFields
