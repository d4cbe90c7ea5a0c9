/*
 * Reads one entry's tasks of one type into a column of companies and a column of descriptions. Two
 * statements share the work: one joins the tasks to an existing company, the other takes those
 * without one, so a task is selected by just one of them. The split reader gets both, with the
 * same bindings.
 */
#include "ckzcompanysplitreader.h"
#include "ckzprintoutreport.h"
#include "ckzsqlrow.h"

void CKzPrintoutReport::get_tasks(int entryId, int type, Column& companies, Column& descriptions) const
{
    static const QString withCompany = QStringLiteral(
        "SELECT entry_task.id, entry_task.description, entry_task.pos, company.type, company.firstname, "
        "company.lastname, company.company, company.street, company.plz, company.city, company.telephone, "
        "company.telefax, company.mobile, company.email FROM entry_task,company ON "
        "company.id=entry_task.company_id WHERE entry_task.entry_id=:entry_id AND entry_task.type=:type "
        "ORDER BY entry_task.pos ASC");
    // NOT EXISTS also catches a company_id that points to no company row, which the join above
    // drops.
    static const QString withoutCompany = QStringLiteral(
        "SELECT id, pos, description FROM entry_task WHERE entry_id=:entry_id AND (company_id IS NULL OR NOT "
        "EXISTS (SELECT * FROM company where company.id=entry_task.company_id)) AND type=:type ORDER BY "
        "entry_task.pos ASC");

    const QString function = QStringLiteral("get_tasks");
    CKzCompanySplitReader::Statement first = CKzCompanySplitReader::forEntry(withCompany, function, entryId);
    first.bindings.append({QStringLiteral(":type"), type});
    // Copied after :type is bound, so both statements carry both bindings.
    CKzCompanySplitReader::Statement second = first;
    second.sql = withoutCompany;
    CKzCompanySplitReader(CKzCompanySplitReader::Format2, true)
        .read(first, second, CKzCompanySplitReader::companyAndText(QStringLiteral("description")),
              {&companies, &descriptions});
}
