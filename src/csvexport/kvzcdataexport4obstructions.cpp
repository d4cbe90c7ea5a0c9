/*
 * Exports obstructions, which have a second date for their removal, through the run inherited from
 * KVZCDataExport. The constructor names the slots, description() relies on the shared helper
 * progressItems, and writeData2File() passes the result to run() with the caller's choices.
 */
#include "kvzcdataexport4obstructions.h"

#include "kvzcdataexportdescriptions.h"

KVZCDataExport4Obstructions::KVZCDataExport4Obstructions(QObject* parent, int reportId)
    : KVZCDataExport(parent)
{
    // The entry date and the removal date take the last two of five slots, the same layout as in
    // the delays export, which uses the same helper.
    dateIdx_ = 3;
    remedyDateIdx_ = 4;
    companyIdx_ = 1;
    recordSize_ = 5;
    reportId_ = reportId;
}

KVZCDataExport::Description KVZCDataExport4Obstructions::description()
{
    return KVZCDataExportDescriptions::progressItems(
        2, QT_TR_NOOP("Beseitigung"), {QT_TR_NOOP("Datenexport der Tabelle 'Behinderungen'"), 1576, 1646});
}

bool KVZCDataExport4Obstructions::writeData2File(const QBitArray& options, bool dateFilter, QDate fromDate,
                                                 QDate toDate, const QList<int>& companyIds,
                                                 int sortCriterion, const QBitArray& sortFlags,
                                                 QString fileName)
{
    return run(description(),
               {options, dateFilter, fromDate, toDate, companyIds, sortCriterion, sortFlags, fileName});
}
