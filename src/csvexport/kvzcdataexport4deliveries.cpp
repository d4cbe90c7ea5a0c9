/*
 * Exports plans and documents from entry_scheduleddelivery through the run inherited from
 * KVZCDataExport. The constructor sets the slots for date and company, description() ties query
 * columns, record slots and headings together, and writeData2File() hands the description to run()
 * with the caller's choices.
 */
#include "kvzcdataexport4deliveries.h"

#include "ckzshared.h"

KVZCDataExport4Deliveries::KVZCDataExport4Deliveries(QObject* parent, int reportId) : KVZCDataExport(parent)
{
    dateIdx_ = 3;
    companyIdx_ = 1;
    recordSize_ = 8;
    reportId_ = reportId;
}

KVZCDataExport::Description KVZCDataExport4Deliveries::description()
{
    const QString table = QStringLiteral("entry_scheduleddelivery");
    const QStringList columns{QStringLiteral("deliverynumber"), QStringLiteral("deliveryindex"),
                              QStringLiteral("deliverydate"), QStringLiteral("comment"),
                              QStringLiteral("document")};
    Description d = describe(table, columns);
    // Writes slots 0 to 2 and 4 to 7. The gap at 3 is the slot that dateIdx_ names, so no other
    // value may be put there.
    d.fill = [](const Row& row, bool withCompany, Record& record) {
        record[0] = row.text(QStringLiteral("deliverynumber"));
        record[1] = withCompany ? row.company(CKzShared::getCompany4ReportFormat2) : QString();
        record[2] = row.reportNumber(false);
        record[4] = row.text(QStringLiteral("deliveryindex"));
        // The delivery's own date is an ordinary value in slot 5, separate from the entry date in
        // slot 3.
        record[5] = row.date(QStringLiteral("deliverydate"));
        record[6] = row.text(QStringLiteral("comment"));
        record[7] = row.text(QStringLiteral("document"));
    };
    d.lineA = 4362;
    d.lineB = 4427;
    d.title = QT_TR_NOOP("Datenexport der Tabelle 'Pläne und Dokumente'");
    // The numbers refer to record slots, which lets the headings follow another order: the
    // receiver stands sixth here but is held in slot 1, the company slot.
    d.columns = {{QT_TR_NOOP("Baubericht"), 2}, {QT_TR_NOOP("Erfassungsdatum"), 3},
                 {QT_TR_NOOP("Nummer"), 0},     {QT_TR_NOOP("Index"), 4},
                 {QT_TR_NOOP("Datum"), 5},      {QT_TR_NOOP("Eingegangen bei"), 1},
                 {QT_TR_NOOP("Kommentar"), 6},  {QT_TR_NOOP("Dokument"), 7}};
    return d;
}

bool KVZCDataExport4Deliveries::writeData2File(const QBitArray& options, bool dateFilter, QDate fromDate,
                                               QDate toDate, const QList<int>& companyIds, int sortCriterion,
                                               const QBitArray& sortFlags, QString fileName)
{
    return run(description(),
               {options, dateFilter, fromDate, toDate, companyIds, sortCriterion, sortFlags, fileName});
}
