#include "kvzcdataexport4deficiencies.h"

#include "ckzshared.h"

KVZCDataExport4Deficiencies::KVZCDataExport4Deficiencies(QObject* parent, int reportId)
    : KVZCDataExport(parent)
{
    dateIdx_ = 5;
    remedyDateIdx_ = 6;
    companyIdx_ = 3;
    recordSize_ = 8;
    reportId_ = reportId;
}

KVZCDataExport::Description KVZCDataExport4Deficiencies::description()
{
    Description d;
    d.statementA = QStringLiteral(
        "SELECT entry_progress.description, entry_progress.roomname, entry_progress.roombook_number, "
        "entry_progress.image_cnt, entry.inspection_date, entry.number, company.type, company.firstname, "
        "company.lastname, company.company, company.street, company.plz, company.city, company.telephone, "
        "company.telefax, company.mobile, company.email, company.id AS company_key, entry_progress.date FROM "
        "entry_progress,entry,company "
        "ON entry.id=entry_progress.entry_id AND company.id = entry_progress.company_id "
        "WHERE entry_progress.type=4");
    d.statementB = QStringLiteral(
        "SELECT entry_progress.description, entry.inspection_date, entry.number, entry_progress.roomname, "
        "entry_progress.roombook_number, entry_progress.image_cnt, entry_progress.date FROM "
        "entry_progress,entry "
        "ON entry.id=entry_progress.entry_id WHERE entry_progress.type=4 AND (entry_progress.company_id IS "
        "NULL "
        "OR NOT EXISTS (SELECT * FROM company where company.id=entry_progress.company_id))");
    d.table = QStringLiteral("entry_progress");
    d.fill = [](const Row& row, bool withCompany, Record& record) {
        record[0] = row.text(QStringLiteral("description"));
        record[1] = row.text(QStringLiteral("roomname"));
        record[2] = row.text(QStringLiteral("roombook_number"));
        record[3] = withCompany ? row.company(CKzShared::getCompany4ReportFormat2) : QString();
        record[4] = withCompany ? row.stored(QStringLiteral("number")) : row.text(QStringLiteral("number"));
        record[5] = row.date(QStringLiteral("inspection_date"));
        record[6] = row.date(QStringLiteral("date"));
        record[7] = QString::number(row.value(QStringLiteral("image_cnt")).toInt());
    };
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
