/*
 * Reads the acceptance entries of a report into a company and a description column. Two queries,
 * one for entries with a company and one for those without, go to CKzCompanySplitReader, which
 * fills both columns.
 */
#include "ckzcompanysplitreader.h"
#include "ckzprintoutreport.h"
#include "ckzsqlrow.h"
#include "kvzsections.h"

void CKzPrintoutReport::get_acceptance(int entryId, Column& companies, Column& descriptions) const
{
    // Built once, with the type number filled in; the entry id stays a bound parameter, so the
    // text serves every report.
    static const QString withCompany =
        QStringLiteral(
            "SELECT entry_progress.id, entry_progress.description, entry_progress.pos, company.type, "
            "company.firstname, company.lastname, company.company, company.street, company.plz, "
            "company.city, company.telephone, company.telefax, company.mobile, company.email "
            "FROM entry_progress,company ON company.id=entry_progress.company_id "
            "WHERE entry_progress.entry_id=:entry_id AND entry_progress.type=%1 "
            "ORDER BY entry_progress.pos ASC")
            .arg(KVZSections::ProgressAcceptance);
    // NOT EXISTS also catches entries whose company_id points to no company row. The join above
    // drops those, so each entry is found by exactly one query.
    static const QString withoutCompany =
        QStringLiteral("SELECT id, pos, description FROM entry_progress WHERE entry_id=:entry_id AND "
                       "(company_id IS NULL OR NOT EXISTS (SELECT * FROM company where "
                       "company.id=entry_progress.company_id)) AND type=%1 ORDER BY entry_progress.pos ASC")
            .arg(KVZSections::ProgressAcceptance);

    const QString function = QStringLiteral("get_acceptance");
    CKzCompanySplitReader(CKzCompanySplitReader::Format1, true)
        .read(CKzCompanySplitReader::forEntry(withCompany, function, entryId),
              CKzCompanySplitReader::forEntry(withoutCompany, function, entryId),
              CKzCompanySplitReader::companyAndText(QStringLiteral("description")),
              {&companies, &descriptions});
}
