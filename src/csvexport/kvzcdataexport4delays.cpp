/*
 * Exports delays, which have a second date for the reworking, through the run inherited from
 * KVZCDataExport. The constructor names the slots, description() relies on the shared helper
 * progressItems, and writeData2File() passes the result to run().
 */
#include "kvzcdataexport4delays.h"

#include "kvzcdataexportdescriptions.h"

KVZCDataExport4Delays::KVZCDataExport4Delays(QObject* parent, int reportId) : KVZCDataExport(parent)
{
    dateIdx_ = 3;
    remedyDateIdx_ = 4;
    companyIdx_ = 1;
    recordSize_ = 5;
    reportId_ = reportId;
}

KVZCDataExport::Description KVZCDataExport4Delays::description()
{
    // The obstructions export calls the same helper with 2 and its own heading for the second
    // date, so a change in the helper affects both.
    return KVZCDataExportDescriptions::progressItems(
        1, QT_TR_NOOP("Aufarbeitung"), {QT_TR_NOOP("Datenexport der Tabelle 'Verzüge'"), 1309, 1379});
}

bool KVZCDataExport4Delays::writeData2File(const QBitArray& options, bool dateFilter, QDate fromDate,
                                           QDate toDate, const QList<int>& companyIds, int sortCriterion,
                                           const QBitArray& sortFlags, QString fileName)
{
    return run(description(),
               {options, dateFilter, fromDate, toDate, companyIds, sortCriterion, sortFlags, fileName});
}
