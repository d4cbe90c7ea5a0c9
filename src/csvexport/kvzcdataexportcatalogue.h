#pragma once

#include "kvzcdataexport.h"

#include <QVector>

// The export tables, one row each, keyed by the table index (0-12): what the dialog
// offers for a table, its company list and its writer.
class KVZCDataExportCatalogue
{
public:
    KVZCDataExportCatalogue() = delete;

    // Makes the table's writer (parent, report id) and runs it with the request.
    using Writer = bool (*)(QObject* parent, int reportId, const KVZCDataExport::Request& request);

    struct Table
    {
        int index;
        const char* name;       // the combo's text, translated in "KVZCDataExportDialog"
        const char* fileName;   // the proposed file's text, the same context
        const char* remedyText; // the remedy-date sort's text; null for tables without one
        int companyListKind;
        Writer writer;

        // Tables with a remedy date sort three ways and remember "SortCriteria".
        bool hasRemedyDate() const { return remedyText != nullptr; }
    };
    static const QVector<Table>& tables();
    // Null outside 0-12.
    static const Table* table(int index);

    // The companies a list kind shows and the key of its remembered check marks:
    // 1 persons, 2 trades and firms, 3 both.
    struct CompanyList
    {
        int kind;
        const char* condition; // completes "SELECT id,type,company FROM company WHERE"
        const char* settingsKey;
    };
    static const CompanyList* companyList(int kind);
};
