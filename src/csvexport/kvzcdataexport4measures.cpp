/*
 * Exports important construction measures with their start and end times through the run inherited
 * from KVZCDataExport. The constructor sets the slots for date and company, description() maps the
 * query columns to slots and headings, and writeData2File() passes the description to run() with
 * the caller's choices.
 */
#include "kvzcdataexport4measures.h"

#include "ckzshared.h"

KVZCDataExport4Measures::KVZCDataExport4Measures(QObject* parent, int reportId) : KVZCDataExport(parent)
{
    // Here the date is the last of eight slots and the company sits in slot 5, unlike the exports
    // that use slots 3 and 1.
    dateIdx_ = 7;
    companyIdx_ = 5;
    recordSize_ = 8;
    reportId_ = reportId;
}

KVZCDataExport::Description KVZCDataExport4Measures::description()
{
    const QString table = QStringLiteral("entry_constructionmeasure");
    const QStringList columns{QStringLiteral("description"), QStringLiteral("timefrom"),
                              QStringLiteral("timeto"), QStringLiteral("location"), QStringLiteral("kks")};
    Description d = describe(table, columns);
    // Fills slots 0 to 6 and leaves 7 to the date. Slot 5 is set even without a company, then to
    // an empty string.
    d.fill = [](const Row& row, bool withCompany, Record& record) {
        record[0] = row.text(QStringLiteral("description"));
        record[1] = row.time(QStringLiteral("timefrom"));
        record[2] = row.time(QStringLiteral("timeto"));
        record[3] = row.text(QStringLiteral("location"));
        record[4] = row.text(QStringLiteral("kks"));
        record[5] = withCompany ? row.company(CKzShared::getCompany4ReportFormat1) : QString();
        record[6] = row.reportNumber(false);
    };
    d.lineA = 2662;
    d.lineB = 2744;
    d.title = QT_TR_NOOP("Datenexport der Tabelle 'Wichtige Baumaßnahmen'");
    // Headings are matched by slot number alone: the column kks, held in slot 4, appears under the
    // heading for notes.
    d.columns = {{QT_TR_NOOP("Baubericht"), 6},    {QT_TR_NOOP("Erfassungsdatum"), 7},
                 {QT_TR_NOOP("Beschreibung"), 0},  {QT_TR_NOOP("Von (Uhrzeit)"), 1},
                 {QT_TR_NOOP("Bis (Uhrzeit)"), 2}, {QT_TR_NOOP("Firma"), 5},
                 {QT_TR_NOOP("Ort"), 3},           {QT_TR_NOOP("Notiz"), 4}};
    return d;
}

bool KVZCDataExport4Measures::writeData2File(const QBitArray& options, bool dateFilter, QDate fromDate,
                                             QDate toDate, const QList<int>& companyIds, int sortCriterion,
                                             const QBitArray& sortFlags, QString fileName)
{
    return run(description(),
               {options, dateFilter, fromDate, toDate, companyIds, sortCriterion, sortFlags, fileName});
}
