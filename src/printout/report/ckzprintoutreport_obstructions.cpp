/*
 * Fills the companies, descriptions and dates of the progress records of type ProgressObstruction
 * for one entry. As the records may lack a company, two statements feed one reader, whose callback
 * returns one cell for each of the three columns.
 */
#include "ckzcompanysplitreader.h"
#include "ckzprintoutreport.h"
#include "ckzprogressstatement.h"
#include "ckzsqlrow.h"
#include "kvzsections.h"

void CKzPrintoutReport::get_invalidities(int entryId, Column& companies, Column& descriptions,
                                         Column& removalDates) const
{
    static const QString withCompany = progressWithCompanyStatement(KVZSections::ProgressObstruction);
    // The type is written into the text once, on the first call, while :entry_id stays a
    // placeholder, so the static text serves every entry.
    static const QString withoutCompany =
        QStringLiteral("SELECT id, description, pos, date FROM entry_progress WHERE entry_id=:entry_id AND "
                       "(company_id IS NULL OR NOT EXISTS (SELECT * FROM company where "
                       "company.id=entry_progress.company_id)) AND entry_progress.type=%1 "
                       "ORDER BY entry_progress.pos ASC")
            .arg(KVZSections::ProgressObstruction);

    const QString function = QStringLiteral("get_invalidities");
    CKzCompanySplitReader reader(CKzCompanySplitReader::Format1, true);
    // Has to be set before read(), which does the work with the reader's settings.
    reader.companyPosFromText = true;
    reader.read(CKzCompanySplitReader::forEntry(withCompany, function, entryId),
                CKzCompanySplitReader::forEntry(withoutCompany, function, entryId),
                [this](const CKzSqlRow& row, const QString* company) {
                    return CKzCompanySplitReader::Cells{
                        CKzCompanySplitReader::companyCell(company),
                        {CText(row.text(QStringLiteral("description")))},
                        {CText(reformatDate4Deficiencies(row.text(QStringLiteral("date"))))}};
                },
                {&companies, &descriptions, &removalDates});
}
