#pragma once

#include <QString>
#include <QVariantMap>

// Rows written straight into a report's section tables, for reader and printout tests.
namespace KvzTest {
// Inserts one row with bound values.
void insert(const QString& table, const QVariantMap& values);
void exec(const QString& sql);
// Sets one column of the report's entry row.
void setEntry(int id, const QString& column, const QVariant& value);
// The columns a section table needs beside the ones a test sets.
QVariantMap required(const QString& table);
// A section row of the report at the position, with the required columns filled.
void insertRow(const QString& table, int entryId, int pos, const QVariantMap& values);
// A company of category 2 and type "Rohbau" whose name is stored with blanks around it.
void insertCompany(int id, const QString& name, const QString& lastname = QString());
} // namespace KvzTest
