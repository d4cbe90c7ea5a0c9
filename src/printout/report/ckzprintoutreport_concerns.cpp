/*
 * Reads the concerns and the telephone notices of an entry into parallel print columns, and the
 * entry's flag for printing telephone notices. Both list methods follow one scheme: a first query
 * joins the company, a second picks up the rows that the join drops, and CKzCompanySplitReader
 * turns the rows of both into cells. The column list handed to the reader has to be in the order
 * in which the cells are built.
 */
#include "ckzcompanysplitreader.h"
#include "ckzprintoutreport.h"
#include "ckzshared.h"
#include "ckzsqlrow.h"
#include "ckztexts.h"
#include "kvzdocument.h"

#include <QSqlQuery>

void CKzPrintoutReport::get_concerns(int entryId, Column& companies, Column& descriptions) const
{
    static const QString withCompany = QStringLiteral(
        "SELECT entry_concern.id, entry_concern.description, entry_concern.pos, company.type, "
        "company.firstname, company.lastname, company.company, company.street, company.plz, company.city, "
        "company.telephone, company.telefax, company.mobile, company.email FROM entry_concern,company ON "
        "company.id=entry_concern.company_id WHERE entry_concern.entry_id=:entry_id ORDER BY "
        "entry_concern.pos ASC");
    // A row with no company_id, or with one that matches no company, fails the join above and is
    // found here. Rows with a match are excluded, so no concern is listed twice.
    static const QString withoutCompany =
        QStringLiteral("SELECT id, pos, description FROM entry_concern WHERE entry_id=:entry_id AND "
                       "(company_id IS NULL OR NOT "
                       "EXISTS (SELECT * FROM company where company.id=entry_concern.company_id)) ORDER BY "
                       "entry_concern.pos ASC");

    const QString function = QStringLiteral("get_concerns");
    // The ready-made companyAndText builder is enough for two cells, a company and one text.
    // get_telephone_notice fills three columns and therefore brings its own lambda.
    CKzCompanySplitReader(CKzCompanySplitReader::Format1, true)
        .read(CKzCompanySplitReader::forEntry(withCompany, function, entryId),
              CKzCompanySplitReader::forEntry(withoutCompany, function, entryId),
              CKzCompanySplitReader::companyAndText(QStringLiteral("description")),
              {&companies, &descriptions});
}

void CKzPrintoutReport::get_telephone_notice(int entryId, Column& companies, Column& descriptions,
                                             Column& times) const
{
    // The lambda below reads description and time from the rows of either query, so a further
    // column it needs has to be added to both statements.
    static const QString withCompany = QStringLiteral(
        "SELECT entry_telephone_notice.id, entry_telephone_notice.description, entry_telephone_notice.pos, "
        "company.type, company.firstname, company.lastname, company.company, company.street, company.plz, "
        "company.city, company.telephone, company.telefax, company.mobile, company.email, "
        "entry_telephone_notice.time FROM entry_telephone_notice,company ON "
        "company.id=entry_telephone_notice.company_id WHERE entry_telephone_notice.entry_id=:entry_id ORDER "
        "BY "
        "entry_telephone_notice.pos ASC");
    static const QString withoutCompany =
        QStringLiteral("SELECT id, description, pos, time FROM entry_telephone_notice WHERE "
                       "entry_id=:entry_id AND (company_id "
                       "IS NULL OR NOT EXISTS (SELECT * FROM company where "
                       "company.id=entry_telephone_notice.company_id)) ORDER "
                       "BY entry_telephone_notice.pos ASC");

    const QString function = QStringLiteral("get_telephone_notice");
    CKzCompanySplitReader(CKzCompanySplitReader::Format2, false)
        .read(CKzCompanySplitReader::forEntry(withCompany, function, entryId),
              CKzCompanySplitReader::forEntry(withoutCompany, function, entryId),
              [](const CKzSqlRow& row, const QString* company) {
                  QString time = CKzCompanySplitReader::timeText(row.text(QStringLiteral("time")));
                  // The suffix is added only to an existing time. A notice without one gets a
                  // blank cell rather than a lone suffix, and a column of such cells still counts
                  // as empty for is_empty.
                  if (!time.isEmpty())
                      time += QLatin1Char(' ') + CKzTexts::self()->text(4);
                  return CKzCompanySplitReader::Cells{CKzCompanySplitReader::companyCell(company),
                                                      {CText(row.text(QStringLiteral("description")))},
                                                      {CText(time)}};
              },
              {&companies, &descriptions, &times});
}

// Returns the entry's print_telephone_notice flag. An unknown id and a failed query both give
// false, and it is in those two cases that the error check is reached; after a row has been read
// it is skipped.
bool CKzPrintoutReport::get_printStatus4TelephoneNotice(int entryId) const
{
    static const QString statement = QStringLiteral("SELECT print_telephone_notice FROM entry WHERE id=:id");
    QSqlQuery query(*KVZDocument::database());
    query.prepare(statement);
    query.bindValue(QStringLiteral(":id"), entryId);
    if (query.exec() && query.next())
        return CKzSqlRow(query).value(QStringLiteral("print_telephone_notice")).toBool();
    CKzShared::check_sql_error(query.lastError(), QStringLiteral("CKzPrintoutReport"),
                               QStringLiteral("get_printStatus4TelephoneNotice"), __LINE__);
    return false;
}
