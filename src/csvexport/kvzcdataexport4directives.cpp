/*
 * Exports directives through the run inherited from KVZCDataExport. The constructor sets the slot
 * numbers, description() has the shared helper describedItems build the description, and
 * writeData2File() passes it to run() with the caller's choices.
 */
#include "kvzcdataexport4directives.h"

#include "ckzshared.h"
#include "kvzcdataexportdescriptions.h"

KVZCDataExport4Directives::KVZCDataExport4Directives(QObject* parent, int reportId) : KVZCDataExport(parent)
{
    dateIdx_ = 3;
    companyIdx_ = 1;
    recordSize_ = 4;
    reportId_ = reportId;
}

KVZCDataExport::Description KVZCDataExport4Directives::description()
{
    // Auxiliary services are read from entry_task too, with type=2; without the condition, the
    // rows of both kinds would no longer be told apart.
    return KVZCDataExportDescriptions::describedItems(
        QStringLiteral("entry_task"), QStringLiteral("entry_task.type=1"),
        CKzShared::getCompany4ReportFormat2, {QT_TR_NOOP("Datenexport der Tabelle 'Weisungen'"), 2943, 3008});
}

bool KVZCDataExport4Directives::writeData2File(const QBitArray& options, bool dateFilter, QDate fromDate,
                                               QDate toDate, const QList<int>& companyIds, int sortCriterion,
                                               const QBitArray& sortFlags, QString fileName)
{
    return run(description(),
               {options, dateFilter, fromDate, toDate, companyIds, sortCriterion, sortFlags, fileName});
}
