/*
 * Exports deficiencies, which carry a remedy date beside the entry date, through the run inherited
 * from KVZCDataExport. The constructor names the slots for both dates and the company,
 * description() states the query columns, the fill function and the headings, and writeData2File()
 * passes all this to run() with the caller's choices.
 */
#include "kvzcdataexport4deficiencies.h"

#include "ckzshared.h"

KVZCDataExport4Deficiencies::KVZCDataExport4Deficiencies(QObject* parent, int reportId)
    : KVZCDataExport(parent)
{
    // Slots 5 and 6 are the two that the fill function in description() skips. A change to the
    // record layout has to be made here, in the fill function and in the heading list alike.
    dateIdx_ = 5;
    remedyDateIdx_ = 6;
    companyIdx_ = 3;
    recordSize_ = 8;
    reportId_ = reportId;
}

KVZCDataExport::Description KVZCDataExport4Deficiencies::description()
{
    const QString table = QStringLiteral("entry_progress");
    const QStringList columns{QStringLiteral("description"), QStringLiteral("roomname"),
                              QStringLiteral("roombook_number"), QStringLiteral("image_cnt"),
                              QStringLiteral("date")};
    Description d = describe(table, columns, QStringLiteral("entry_progress.type=4"));
    d.fill = [](const Row& row, bool withCompany, Record& record) {
        record[0] = row.text(QStringLiteral("description"));
        record[1] = row.text(QStringLiteral("roomname"));
        record[2] = row.text(QStringLiteral("roombook_number"));
        record[3] = withCompany ? row.company(CKzShared::getCompany4ReportFormat2) : QString();
        record[4] = row.reportNumber(!withCompany);
        // toInt() yields 0 for a null or non-numeric value, so such a count is written as "0" and
        // not left blank.
        record[7] = QString::number(row.value(QStringLiteral("image_cnt")).toInt());
    };
    // Names the query column for the remedy date; it is also in the column list above, and its
    // heading points to slot 6, the value of remedyDateIdx_.
    d.remedyColumn = QStringLiteral("date");
    d.lineA = 2363;
    d.lineB = 2445;
    d.title = QT_TR_NOOP("Datenexport der Tabelle 'Mängel'");
    d.columns = {{QT_TR_NOOP("Baubericht"), 4},   {QT_TR_NOOP("Erfassungsdatum"), 5},
                 {QT_TR_NOOP("Beschreibung"), 0}, {QT_TR_NOOP("Raumname"), 1},
                 {QT_TR_NOOP("Raumbuch-Nr."), 2}, {QT_TR_NOOP("Firma"), 3},
                 {QT_TR_NOOP("Beseitigung"), 6},  {QT_TR_NOOP("Bilderanzahl"), 7}};
    return d;
}

bool KVZCDataExport4Deficiencies::writeData2File(const QBitArray& options, bool dateFilter, QDate fromDate,
                                                 QDate toDate, const QList<int>& companyIds,
                                                 int sortCriterion, const QBitArray& sortFlags,
                                                 QString fileName)
{
    return run(description(),
               {options, dateFilter, fromDate, toDate, companyIds, sortCriterion, sortFlags, fileName});
}
