/*
 * Reads the progress records of an entry that have the delay type into three parallel print
 * columns: company, description and the date as formatted by reformatDate4Delays. As with the
 * other lists, one query covers records with a company and another those without, and both feed
 * the same lambda.
 */
#include "ckzcompanysplitreader.h"
#include "ckzprintoutreport.h"
#include "ckzprogressstatement.h"
#include "ckzsqlrow.h"
#include "kvzsections.h"

void CKzPrintoutReport::get_advantage(int entryId, Column& companies, Column& descriptions,
                                      Column& dueDates) const
{
    // Just this statement comes from the shared helper; its counterpart is spelled out below. The
    // lambda reads description and date from the rows of both, so a change to the columns has to
    // be made on both sides.
    static const QString withCompany = progressWithCompanyStatement(KVZSections::ProgressDelay);
    static const QString withoutCompany =
        QStringLiteral("SELECT id, pos, description, date FROM entry_progress WHERE entry_id=:entry_id AND "
                       "(company_id IS NULL OR NOT EXISTS (SELECT * FROM company where "
                       "company.id=entry_progress.company_id)) AND type=%1 ORDER BY entry_progress.pos ASC")
            .arg(KVZSections::ProgressDelay);

    const QString function = QStringLiteral("get_advantage");
    CKzCompanySplitReader(CKzCompanySplitReader::Format1, true)
        .read(CKzCompanySplitReader::forEntry(withCompany, function, entryId),
              CKzCompanySplitReader::forEntry(withoutCompany, function, entryId),
              [this](const CKzSqlRow& row, const QString* company) {
                  return CKzCompanySplitReader::Cells{
                      CKzCompanySplitReader::companyCell(company),
                      {CText(row.text(QStringLiteral("description")))},
                      {CText(reformatDate4Delays(row.text(QStringLiteral("date"))))}};
              },
              {&companies, &descriptions, &dueDates});
}
