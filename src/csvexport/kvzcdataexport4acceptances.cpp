#include "kvzcdataexport4acceptances.h"

#include "ckzshared.h"

KVZCDataExport4Acceptances::KVZCDataExport4Acceptances(QObject* parent, int reportId) : KVZCDataExport(parent)
{
    dateIdx_ = 3;
    companyIdx_ = 1;
    recordSize_ = 4;
    reportId_ = reportId;
}

KVZCDataExport::Description KVZCDataExport4Acceptances::description()
{
    Description d;
    d.statementA = QStringLiteral(
        "SELECT entry_progress.description, entry.inspection_date, entry.number, company.type, "
        "company.firstname, company.lastname, company.company, company.street, company.plz, company.city, "
        "company.telephone, company.telefax, company.mobile, company.email, company.id AS company_key FROM "
        "entry_progress,entry,company "
        "ON entry.id=entry_progress.entry_id AND company.id = entry_progress.company_id "
        "WHERE entry_progress.type=3");
    d.statementB = QStringLiteral(
        "SELECT entry_progress.description, entry.inspection_date, entry.number FROM entry_progress,entry "
        "ON entry.id=entry_progress.entry_id WHERE entry_progress.type=3 AND (entry_progress.company_id IS "
        "NULL "
        "OR NOT EXISTS (SELECT * FROM company where company.id=entry_progress.company_id))");
    d.table = QStringLiteral("entry_progress");
    d.fill = [](const Row& row, bool withCompany, Record& record) {
        record[0] = row.text(QStringLiteral("description"));
        record[1] = withCompany ? row.company(CKzShared::getCompany4ReportFormat1) : QString();
        record[2] = withCompany ? row.stored(QStringLiteral("number")) : row.text(QStringLiteral("number"));
        record[3] = row.date(QStringLiteral("inspection_date"));
    };
    d.lineA = 1838;
    d.lineB = 1903;
    d.title = QT_TR_NOOP("Datenexport der Tabelle 'Abnahmen'");
    d.columns = {{QT_TR_NOOP("Baubericht"), 2},
                 {QT_TR_NOOP("Erfassungsdatum"), 3},
                 {QT_TR_NOOP("Beschreibung"), 0},
                 {QT_TR_NOOP("Firma"), 1}};
    return d;
}

bool KVZCDataExport4Acceptances::writeData2File(const QBitArray& options, bool dateFilter, QDate fromDate,
                                                QDate toDate, const QList<int>& companyIds, int sortCriterion,
                                                const QBitArray& sortFlags, QString fileName)
{
    return run(description(),
               {options, dateFilter, fromDate, toDate, companyIds, sortCriterion, sortFlags, fileName});
}
