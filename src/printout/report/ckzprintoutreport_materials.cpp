/*
 * Fills the single column of construction materials for one entry. CKzCompanySplitReader gets one
 * statement for records with an existing company and one for the rest, and its callback has
 * CKzMaterialText compose the text of a record. A document reference joins the same cell as a
 * second item.
 */
#include "ckzcompanysplitreader.h"
#include "ckzmaterialtext.h"
#include "ckzprintoutreport.h"
#include "ckzsqlrow.h"
#include "ckztexts.h"

void CKzPrintoutReport::get_materials(int entryId, Column& rows) const
{
    static const QString withCompany = QStringLiteral(
        "SELECT entry_constructionmaterial.id, entry_constructionmaterial.material, "
        "entry_constructionmaterial.quantity, entry_constructionmaterial.unit, "
        "entry_constructionmaterial.process, "
        "entry_constructionmaterial.material_temperature, entry_constructionmaterial.conditions, "
        "entry_constructionmaterial.workflow, entry_constructionmaterial.note, "
        "entry_constructionmaterial.document, "
        "entry_constructionmaterial.pos, company.type, company.firstname, company.lastname, company.company, "
        "company.street, company.plz, company.city, company.telephone, company.telefax, company.mobile, "
        "company.email FROM entry_constructionmaterial,company ON "
        "company.id=entry_constructionmaterial.company_id "
        "WHERE entry_constructionmaterial.entry_id=:entry_id ORDER BY entry_constructionmaterial.pos ASC");
    // Selects what the join above leaves out: records with a null company_id and records whose
    // company no longer exists. If a column is added for the callback, both statements need it,
    // because the same callback reads either result.
    static const QString withoutCompany = QStringLiteral(
        "SELECT id, pos, material, quantity, unit, process, material_temperature, conditions, workflow, "
        "note, "
        "document FROM entry_constructionmaterial WHERE entry_id=:entry_id AND (company_id IS NULL OR NOT "
        "EXISTS "
        "(SELECT * FROM company where company.id=entry_constructionmaterial.company_id)) ORDER BY "
        "entry_constructionmaterial.pos ASC");

    const QString function = QStringLiteral("get_materials");
    CKzCompanySplitReader(CKzCompanySplitReader::Format1, false)
        .read(CKzCompanySplitReader::forEntry(withCompany, function, entryId),
              CKzCompanySplitReader::forEntry(withoutCompany, function, entryId),
              [](const CKzSqlRow& row, const QString* company) {
                  // The company arrives as a pointer that may be null, while fromRecord takes a
                  // text, so a missing company becomes an empty string.
                  const CKzMaterialText line =
                      CKzMaterialText::fromRecord(row, company ? *company : QString());
                  QList<CText> cell{CText(line.compose())};
                  // The reference is added to the cell and not returned as a second one, because
                  // there is only one target column to receive cells.
                  if (!line.document.isEmpty())
                      cell << CText(CKzTexts::self()->text(46).arg(line.document));
                  return CKzCompanySplitReader::Cells{cell};
              },
              {&rows});
}
