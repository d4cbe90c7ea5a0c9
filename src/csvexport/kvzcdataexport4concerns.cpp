/*
 * Exports the entries of entry_concern through the run inherited from KVZCDataExport. The
 * constructor sets the slot numbers, description() gets its layout from the shared helper
 * describedItems, and writeData2File() passes that description to run() with the caller's choices.
 */
#include "kvzcdataexport4concerns.h"

#include "ckzshared.h"
#include "kvzcdataexportdescriptions.h"

KVZCDataExport4Concerns::KVZCDataExport4Concerns(QObject* parent, int reportId) : KVZCDataExport(parent)
{
    // Four slots are numbered 0 to 3, so the date takes the last one; recordSize_ has to stay
    // above the highest index.
    dateIdx_ = 3;
    companyIdx_ = 1;
    recordSize_ = 4;
    reportId_ = reportId;
}

KVZCDataExport::Description KVZCDataExport4Concerns::description()
{
    return KVZCDataExportDescriptions::describedItems(
        QStringLiteral("entry_concern"), QString(), CKzShared::getCompany4ReportFormat1,
        {QT_TR_NOOP("Datenexport der Tabelle 'Bedenkenanmeldungen'"), 3714, 3778});
}

bool KVZCDataExport4Concerns::writeData2File(const QBitArray& options, bool dateFilter, QDate fromDate,
                                             QDate toDate, const QList<int>& companyIds, int sortCriterion,
                                             const QBitArray& sortFlags, QString fileName)
{
    return run(description(),
               {options, dateFilter, fromDate, toDate, companyIds, sortCriterion, sortFlags, fileName});
}
