/*
 * Exports acceptances by joining a static description of the data to the export run inherited from
 * KVZCDataExport. The constructor fixes the record slots, description() leaves the layout to the
 * shared helper describedItems, and writeData2File() passes the description and the caller's
 * choices to run().
 */
#include "kvzcdataexport4acceptances.h"

#include "ckzshared.h"
#include "kvzcdataexportdescriptions.h"

KVZCDataExport4Acceptances::KVZCDataExport4Acceptances(QObject* parent, int reportId) : KVZCDataExport(parent)
{
    dateIdx_ = 3;
    companyIdx_ = 1;
    recordSize_ = 4;
    reportId_ = reportId;
}

KVZCDataExport::Description KVZCDataExport4Acceptances::description()
{
    // The condition type=3 picks the acceptances out of entry_progress, a table that the
    // deficiencies export also reads, with type=4.
    return KVZCDataExportDescriptions::describedItems(
        QStringLiteral("entry_progress"), QStringLiteral("entry_progress.type=3"),
        CKzShared::getCompany4ReportFormat1, {QT_TR_NOOP("Datenexport der Tabelle 'Abnahmen'"), 1838, 1903});
}

bool KVZCDataExport4Acceptances::writeData2File(const QBitArray& options, bool dateFilter, QDate fromDate,
                                                QDate toDate, const QList<int>& companyIds, int sortCriterion,
                                                const QBitArray& sortFlags, QString fileName)
{
    return run(description(),
               {options, dateFilter, fromDate, toDate, companyIds, sortCriterion, sortFlags, fileName});
}
