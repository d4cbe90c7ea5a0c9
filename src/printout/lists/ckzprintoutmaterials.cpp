/*
 * Lists construction materials, one row of four texts per record. read_data builds the statements
 * from a table, its fields and a condition, and passes readRows a function that fills one row from
 * one record. Sorting and the remaining work are left to the base class, which knows the row only
 * through the indexes given to the constructor.
 */
#include "ckzprintoutmaterials.h"

#include "ckzmaterialtext.h"
#include "ckzshared.h"
#include "ckzsqlrow.h"

namespace {
constexpr int TitleText = 25;
// Texts 0 to 2 go with the width shares 0.4, 0.4 and 0.2; text 3 is the unlabelled date that
// DateIndex names.
constexpr int RowLength = 4;
constexpr int DateIndex = 3;
constexpr int CompanyIndex = 1;
} // namespace

CKzPrintoutMaterials::CKzPrintoutMaterials(QObject* parent, int entryId)
    : CKzListPrintout(parent, entryId, {TitleText, RowLength, DateIndex, 0, CompanyIndex, {0.4, 0.4, 0.2}})
{
}

QString CKzPrintoutMaterials::reformatEntryDate(const QString& isoDate) const
{
    return labelled(tr("Erfasst am: "), isoDate);
}

void CKzPrintoutMaterials::sort(const QBitArray& sortBits)
{
    sortByDateOrCompany(sortBits);
}

bool CKzPrintoutMaterials::read_data(const QBitArray& options, bool dateFilter, QDate from, QDate to,
                                     const QList<int>& companyIds)
{
    // The condition leaves out records whose material is empty, blank or NULL, as the length of
    // NULL is NULL and not above 0.
    const Statements statements = itemStatements(
        QStringLiteral("entry_constructionmaterial"),
        QStringLiteral(
            "entry_constructionmaterial.material, entry_constructionmaterial.quantity, "
            "entry_constructionmaterial.unit, entry_constructionmaterial.process, "
            "entry_constructionmaterial.material_temperature, entry_constructionmaterial.conditions, "
            "entry_constructionmaterial.workflow, entry_constructionmaterial.note, "
            "entry_constructionmaterial.document, entry.inspection_date"),
        QStringLiteral("LENGTH(TRIM(entry_constructionmaterial.material))>0"),
        QStringLiteral("CKzPrintoutMaterials"));
    return readRows(statements, request(options, dateFilter, from, to, companyIds),
                    [this](const CKzSqlRow& record, bool company) {
                        QVector<QString> row(RowLength);
                        if (company)
                            row[1] = CKzShared::getCompany4ReportFormat1(record.companyFields(), false);
                        // Takes the company from row[1], so that must be set first; it is empty
                        // for records without company.
                        const CKzMaterialText cell = CKzMaterialText::fromRecord(record, row.at(1));
                        row[0] = cell.listCell();
                        // Set before row[2], which is made from it.
                        row[3] = isoDate(record.value(QStringLiteral("inspection_date")));
                        row[2] = reformatEntryDate(row.at(3));
                        return row;
                    });
}
