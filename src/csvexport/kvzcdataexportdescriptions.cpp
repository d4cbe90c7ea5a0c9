/*
 * Builds export descriptions for rows made of a description, a company and the report's number and
 * date. describedItems sets the columns to read, the code that fills a record and the headings in
 * output order. progressItems extends its result with the remedy date.
 */
#include "kvzcdataexportdescriptions.h"

#include "ckzshared.h"

namespace KVZCDataExportDescriptions {

KVZCDataExport::Description describedItems(const QString& table, const QString& condition,
                                           CompanyFormat format, const Frame& frame,
                                           const QStringList& columns)
{
    KVZCDataExport::Description d = KVZCDataExport::describe(table, columns, condition);
    // The lambda lives on in the description after this call, so it holds format by value.
    d.fill = [format](const KVZCDataExport::Row& row, bool withCompany, KVZCDataExport::Record& record) {
        record[0] = row.text(QStringLiteral("description"));
        record[1] = withCompany ? row.company(format) : QString();
        record[2] = row.reportNumber(!withCompany);
    };
    d.lineA = frame.lineA;
    d.lineB = frame.lineB;
    d.title = frame.title;
    // The numbers pick record fields, not places: field 2, the report number, comes first and
    // field 0 third.
    d.columns = {{QT_TRANSLATE_NOOP("KVZCDataExport", "Baubericht"), 2},
                 {QT_TRANSLATE_NOOP("KVZCDataExport", "Erfassungsdatum"), 3},
                 {QT_TRANSLATE_NOOP("KVZCDataExport", "Beschreibung"), 0},
                 {QT_TRANSLATE_NOOP("KVZCDataExport", "Firma"), 1}};
    return d;
}

KVZCDataExport::Description progressItems(int type, const char* remedyTitle, const Frame& frame)
{
    // A passed column list replaces the default one, so description is named again beside date.
    KVZCDataExport::Description d = describedItems(
        QStringLiteral("entry_progress"), QStringLiteral("entry_progress.type=%1").arg(type),
        CKzShared::getCompany4ReportFormat1, frame, {QStringLiteral("description"), QStringLiteral("date")});
    d.remedyColumn = QStringLiteral("date");
    d.columns << qMakePair(remedyTitle, 4);
    return d;
}

} // namespace KVZCDataExportDescriptions
