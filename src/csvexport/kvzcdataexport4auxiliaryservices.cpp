/*
 * Exports auxiliary services through the run inherited from KVZCDataExport. The constructor sets
 * the slot numbers, description() has the shared helper describedItems build the description, and
 * writeData2File() passes it to run() together with the caller's filter, sorting and file name.
 */
#include "kvzcdataexport4auxiliaryservices.h"

#include "ckzshared.h"
#include "kvzcdataexportdescriptions.h"

KVZCDataExport4AuxiliaryServices::KVZCDataExport4AuxiliaryServices(QObject* parent, int reportId)
    : KVZCDataExport(parent)
{
    // These numbers must fit the record that describedItems lays out, since the description is
    // built without access to the members.
    dateIdx_ = 3;
    companyIdx_ = 1;
    recordSize_ = 4;
    reportId_ = reportId;
}

KVZCDataExport::Description KVZCDataExport4AuxiliaryServices::description()
{
    // Directives come from the same table, entry_task, with type=1, so the condition is what keeps
    // the two exports apart.
    return KVZCDataExportDescriptions::describedItems(
        QStringLiteral("entry_task"), QStringLiteral("entry_task.type=2"),
        CKzShared::getCompany4ReportFormat2,
        {QT_TR_NOOP("Datenexport der Tabelle 'Zusatzleistungen'"), 3198, 3263});
}

bool KVZCDataExport4AuxiliaryServices::writeData2File(const QBitArray& options, bool dateFilter,
                                                      QDate fromDate, QDate toDate,
                                                      const QList<int>& companyIds, int sortCriterion,
                                                      const QBitArray& sortFlags, QString fileName)
{
    return run(description(),
               {options, dateFilter, fromDate, toDate, companyIds, sortCriterion, sortFlags, fileName});
}
