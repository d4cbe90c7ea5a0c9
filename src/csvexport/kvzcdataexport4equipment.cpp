/*
 * Exports equipment and machines with their times of use through the run inherited from
 * KVZCDataExport. The constructor sets the slots for date and company, description() lists the
 * query columns and says how a row becomes a record and under which headings it appears, and
 * writeData2File() passes this to run() with the caller's choices.
 */
#include "kvzcdataexport4equipment.h"

#include "ckzshared.h"

KVZCDataExport4Equipment::KVZCDataExport4Equipment(QObject* parent, int reportId) : KVZCDataExport(parent)
{
    dateIdx_ = 3;
    companyIdx_ = 1;
    // Slots run from 0 to 10. Eight of them take the columns listed in description(), and the
    // other three hold the company, the report number and the entry date.
    recordSize_ = 11;
    reportId_ = reportId;
}

KVZCDataExport::Description KVZCDataExport4Equipment::description()
{
    const QString table = QStringLiteral("entry_equipment");
    const QStringList columns{QStringLiteral("equipment"),        QStringLiteral("operating_zone"),
                              QStringLiteral("entry_time"),       QStringLiteral("exit_time"),
                              QStringLiteral("operating_time"),   QStringLiteral("downtime"),
                              QStringLiteral("downtime_reasons"), QStringLiteral("comment")};
    Description d = describe(table, columns);
    // Captures nothing, so it can outlive this call although table and columns are locals. Slot 3
    // is left out because dateIdx_ claims it.
    d.fill = [](const Row& row, bool withCompany, Record& record) {
        record[0] = row.text(QStringLiteral("equipment"));
        record[1] = withCompany ? row.company(CKzShared::getCompany4ReportFormat1) : QString();
        record[2] = row.reportNumber(false);
        record[4] = row.text(QStringLiteral("operating_zone"));
        record[5] = row.time(QStringLiteral("entry_time"));
        record[6] = row.time(QStringLiteral("exit_time"));
        // Operating time and downtime are lengths of time and go through period(), while entry and
        // exit are times of day and go through time().
        record[7] = row.period(QStringLiteral("operating_time"));
        record[8] = row.period(QStringLiteral("downtime"));
        record[9] = row.text(QStringLiteral("downtime_reasons"));
        record[10] = row.text(QStringLiteral("comment"));
    };
    d.lineA = 4562;
    d.lineB = 4641;
    d.title = QT_TR_NOOP("Datenexport der Tabelle 'Geräte und Maschinen'");
    d.columns = {{QT_TR_NOOP("Baubericht"), 2}, {QT_TR_NOOP("Erfassungsdatum"), 3},
                 {QT_TR_NOOP("Gerät"), 0},      {QT_TR_NOOP("Einsatzbereich"), 4},
                 {QT_TR_NOOP("Firma"), 1},      {QT_TR_NOOP("Zugang"), 5},
                 {QT_TR_NOOP("Abgang"), 6},     {QT_TR_NOOP("Einsatzzeit"), 7},
                 {QT_TR_NOOP("Stillstand"), 8}, {QT_TR_NOOP("Stillstandsgründe"), 9},
                 {QT_TR_NOOP("Notiz"), 10}};
    return d;
}

bool KVZCDataExport4Equipment::writeData2File(const QBitArray& options, bool dateFilter, QDate fromDate,
                                              QDate toDate, const QList<int>& companyIds, int sortCriterion,
                                              const QBitArray& sortFlags, QString fileName)
{
    return run(description(),
               {options, dateFilter, fromDate, toDate, companyIds, sortCriterion, sortFlags, fileName});
}
