#pragma once

#include "kvzcdataexport.h"

// Descriptions shared by writers whose tables differ only in their values.
namespace KVZCDataExportDescriptions {
using CompanyFormat = QString (*)(const QMap<QString, QString>&, bool);

// The texts and error lines of one writer.
struct Frame
{
    const char* title;
    int lineA;
    int lineB;
};

// Rows of a description and a company: the columns report number, report date,
// description and company; the report number trimmed only in rows without a company.
// The table's further columns are read too, for a caller that extends the record.
KVZCDataExport::Description describedItems(const QString& table, const QString& condition,
                                           CompanyFormat format, const Frame& frame,
                                           const QStringList& columns = {QStringLiteral("description")});
// Progress items of one type with a remedy date, in a fifth column under remedyTitle.
KVZCDataExport::Description progressItems(int type, const char* remedyTitle, const Frame& frame);
} // namespace KVZCDataExportDescriptions
