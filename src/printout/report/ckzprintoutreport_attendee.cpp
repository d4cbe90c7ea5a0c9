/*
 * Fills two parallel print columns with the attendees of an entry: the company in one, the comment
 * in the other. One query finds attendees with a company record and a second finds those without,
 * and a shared reader turns the rows of both into cells through the same lambda.
 */
#include "ckzcompanysplitreader.h"
#include "ckzprintoutreport.h"
#include "ckzsqlrow.h"

void CKzPrintoutReport::get_attendee(int entryId, Column& companies, Column& comments) const
{
    static const QString withCompany = QStringLiteral(
        "SELECT entry_attendee.id, entry_attendee.pos, entry_attendee.comment, company.type, "
        "company.firstname, "
        "company.lastname, company.company, company.street, company.plz, company.city, company.telephone, "
        "company.telefax, company.mobile, company.email FROM entry_attendee,company ON "
        "company.id=entry_attendee.company_id WHERE entry_attendee.entry_id=:entry_id ORDER BY "
        "entry_attendee.pos ASC");
    // Catches the rows that the join above drops: those with no company_id, or with one that
    // matches no company.
    static const QString withoutCompany = QStringLiteral(
        "SELECT id, pos, comment FROM entry_attendee WHERE entry_id=:entry_id AND (company_id IS NULL OR NOT "
        "EXISTS (SELECT * FROM company where company.id=entry_attendee.company_id)) ORDER BY "
        "entry_attendee.pos ASC");

    const QString function = QStringLiteral("get_attendee");
    CKzCompanySplitReader(CKzCompanySplitReader::Format2, true)
        .read(CKzCompanySplitReader::forEntry(withCompany, function, entryId),
              CKzCompanySplitReader::forEntry(withoutCompany, function, entryId),
              [this](const CKzSqlRow& row, const QString* company) {
                  // Rows of both queries pass through here, so read only columns that both
                  // statements select, such as comment.
                  return CKzCompanySplitReader::Cells{
                      CKzCompanySplitReader::companyCell(company),
                      {CText(row.text(QStringLiteral("comment")), smallFont)}};
              },
              {&companies, &comments});
}
