/*
 * Exports telephone notices through the run inherited from KVZCDataExport. The constructor sets
 * the slots for date and company, description() gives the query columns, the fill function and the
 * headings, and writeData2File() passes these to run() with the caller's filter, sorting and file
 * name.
 */
#include "kvzcdataexport4telephonenotices.h"

#include "ckzshared.h"

KVZCDataExport4TelephoneNotices::KVZCDataExport4TelephoneNotices(QObject* parent, int reportId)
    : KVZCDataExport(parent)
{
    dateIdx_ = 4;
    companyIdx_ = 1;
    recordSize_ = 5;
    reportId_ = reportId;
}

KVZCDataExport::Description KVZCDataExport4TelephoneNotices::description()
{
    const QString table = QStringLiteral("entry_telephone_notice");
    const QStringList columns{QStringLiteral("description"), QStringLiteral("time")};
    Description d = describe(table, columns);
    // Fills slots 0 to 3; slot 4 belongs to the date, as dateIdx_ says. The report number gets the
    // opposite of withCompany as its flag.
    d.fill = [](const Row& row, bool withCompany, Record& record) {
        record[0] = row.text(QStringLiteral("description"));
        record[1] = withCompany ? row.company(CKzShared::getCompany4ReportFormat2) : QString();
        record[2] = row.time(QStringLiteral("time"));
        record[3] = row.reportNumber(!withCompany);
    };
    d.lineA = 3456;
    d.lineB = 3524;
    d.title = QT_TR_NOOP("Datenexport der Tabelle 'Telefonnotizen'");
    // The second number is the record slot, so the report number from slot 3 can head the list
    // while the description from slot 0 comes third.
    d.columns = {{QT_TR_NOOP("Baubericht"), 3},
                 {QT_TR_NOOP("Erfassungsdatum"), 4},
                 {QT_TR_NOOP("Beschreibung"), 0},
                 {QT_TR_NOOP("Firma"), 1},
                 {QT_TR_NOOP("Uhrzeit"), 2}};
    return d;
}

bool KVZCDataExport4TelephoneNotices::writeData2File(const QBitArray& options, bool dateFilter,
                                                     QDate fromDate, QDate toDate,
                                                     const QList<int>& companyIds, int sortCriterion,
                                                     const QBitArray& sortFlags, QString fileName)
{
    return run(description(),
               {options, dateFilter, fromDate, toDate, companyIds, sortCriterion, sortFlags, fileName});
}
