/*
 * Exports the persons present, one comment text per entry, through the run inherited from
 * KVZCDataExport. The constructor says which record slots hold the date and the company,
 * description() supplies the columns, headings and fill function, and writeData2File() hands these
 * to run() with the caller's choices.
 */
#include "kvzcdataexport4attendees.h"

#include "ckzshared.h"

KVZCDataExport4Attendees::KVZCDataExport4Attendees(QObject* parent, int reportId) : KVZCDataExport(parent)
{
    dateIdx_ = 3;
    companyIdx_ = 0;
    recordSize_ = 4;
    reportId_ = reportId;
}

KVZCDataExport::Description KVZCDataExport4Attendees::description()
{
    const QString table = QStringLiteral("entry_attendee");
    const QStringList columns{QStringLiteral("comment")};
    Description d = describe(table, columns);
    // Fills slots 0 to 2 only; slot 3 is the one dateIdx_ names and stays unwritten here. Without
    // a company, slot 0 is set to an empty string, so the other slots keep their numbers.
    d.fill = [](const Row& row, bool withCompany, Record& record) {
        record[0] = withCompany ? row.company(CKzShared::getCompany4ReportFormat2) : QString();
        record[1] = row.text(QStringLiteral("comment"));
        record[2] = row.reportNumber(!withCompany);
    };
    d.lineA = 2092;
    d.lineB = 2155;
    d.title = QT_TR_NOOP("Datenexport der Tabelle 'Anwesende Personen'");
    // Each number is a record slot, not a position in this list: the person heading comes third
    // but reads slot 0.
    d.columns = {{QT_TR_NOOP("Baubericht"), 2},
                 {QT_TR_NOOP("Erfassungsdatum"), 3},
                 {QT_TR_NOOP("Anwesende Person"), 0},
                 {QT_TR_NOOP("Kommentar"), 1}};
    return d;
}

bool KVZCDataExport4Attendees::writeData2File(const QBitArray& options, bool dateFilter, QDate fromDate,
                                              QDate toDate, const QList<int>& companyIds, int sortCriterion,
                                              const QBitArray& sortFlags, QString fileName)
{
    return run(description(),
               {options, dateFilter, fromDate, toDate, companyIds, sortCriterion, sortFlags, fileName});
}
