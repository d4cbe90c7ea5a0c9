/*
 * Reads the scheduled deliveries of an entry into three parallel print columns: number with
 * document, delivery date, and recipient with comment. Unlike lists that give the company a column
 * of its own, this one works the company into the recipient cell, so the lambda handles a missing
 * company itself.
 */
#include "ckzcompanysplitreader.h"
#include "ckzprintoutreport.h"
#include "ckzsqlrow.h"
#include "ckztexts.h"

void CKzPrintoutReport::get_documents(int entryId, Column& numbers, Column& dates, Column& recipients) const
{
    static const QString withCompany = QStringLiteral(
        "SELECT entry_scheduleddelivery.id, entry_scheduleddelivery.deliverynumber, "
        "entry_scheduleddelivery.deliveryindex, entry_scheduleddelivery.document, "
        "entry_scheduleddelivery.deliverydate, entry_scheduleddelivery.comment, entry_scheduleddelivery.pos, "
        "company.type, company.firstname, company.lastname, company.company, company.street, company.plz, "
        "company.city, company.telephone, company.telefax, company.mobile, company.email FROM "
        "entry_scheduleddelivery,company ON company.id=entry_scheduleddelivery.company_id WHERE "
        "entry_scheduleddelivery.entry_id=:entry_id ORDER BY entry_scheduleddelivery.pos ASC");
    // The placeholder here is :id and not :entry_id as in the joined statement, so its name has to
    // be passed to forEntry below. Renaming one means renaming the other.
    static const QString withoutCompany = QStringLiteral(
        "SELECT id, pos, deliverynumber, deliveryindex, document, deliverydate, comment FROM "
        "entry_scheduleddelivery WHERE entry_id=:id AND (company_id IS NULL OR NOT EXISTS (SELECT * FROM "
        "company "
        "where company.id=entry_scheduleddelivery.company_id)) ORDER BY entry_scheduleddelivery.pos ASC");

    const QString function = QStringLiteral("get_documents");
    CKzCompanySplitReader(CKzCompanySplitReader::Format2, false)
        .read(CKzCompanySplitReader::forEntry(withCompany, function, entryId),
              CKzCompanySplitReader::forEntry(withoutCompany, function, entryId, QStringLiteral(":id")),
              [](const CKzSqlRow& row, const QString* company) {
                  // Trimming removes the joining blank when either part is missing: number 17
                  // without an index gives "17", and index b without a number gives "b".
                  const QString number = (row.text(QStringLiteral("deliverynumber")) + QLatin1Char(' ') +
                                          row.text(QStringLiteral("deliveryindex")))
                                             .trimmed();
                  // company is null for rows of the second query, and the recipient line is then
                  // left out. The comment is added in both cases, so the cell has one or two
                  // items, which are printed one below the other.
                  QList<CText> recipient;
                  if (company)
                      recipient << CText(CKzTexts::self()->text(33).arg(*company));
                  recipient << CText(row.text(QStringLiteral("comment")));
                  return CKzCompanySplitReader::Cells{
                      {CText(number), CText(row.text(QStringLiteral("document")))},
                      {CText(reformat_date(row.text(QStringLiteral("deliverydate"))))},
                      recipient};
              },
              {&numbers, &dates, &recipients});
}
