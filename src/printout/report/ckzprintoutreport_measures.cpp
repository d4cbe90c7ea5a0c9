/*
 * Fills the two columns of the construction measures for one entry: company, place and description
 * on the left, the working time on the right. The records come from two statements, with and
 * without an existing company, and pass through one callback. workingTime joins the start and end
 * of a measure into the text of the right cell.
 */
#include "ckzcompanysplitreader.h"
#include "ckzprintoutreport.h"
#include "ckzsqlrow.h"
#include "ckztexts.h"

namespace {
// "07:00 - 16:30 Uhr", one time alone with the unit, or empty.
QString workingTime(const QString& from, const QString& to)
{
    QString text = CKzCompanySplitReader::timeText(from);
    const QString end = CKzCompanySplitReader::timeText(to);
    if (!end.isEmpty()) {
        // The dash needs a time on both sides; an end time alone becomes the start of the text.
        if (!text.isEmpty())
            text += QStringLiteral(" - ");
        text += end;
    }
    // The unit is added only after at least one time, which keeps the result empty when both are
    // missing.
    if (!text.isEmpty())
        text += QLatin1Char(' ') + CKzTexts::self()->text(4);
    return text;
}
} // namespace

void CKzPrintoutReport::get_measures(int entryId, Column& left, Column& right) const
{
    static const QString withCompany = QStringLiteral(
        "SELECT entry_constructionmeasure.id, entry_constructionmeasure.description, "
        "entry_constructionmeasure.timefrom, entry_constructionmeasure.timeto, "
        "entry_constructionmeasure.location, "
        "entry_constructionmeasure.kks, entry_constructionmeasure.pos, company.type, company.firstname, "
        "company.lastname, company.company, company.street, company.plz, company.city, company.telephone, "
        "company.telefax, company.mobile, company.email FROM entry_constructionmeasure,company ON "
        "company.id=entry_constructionmeasure.company_id WHERE entry_constructionmeasure.entry_id=:entry_id "
        "ORDER BY entry_constructionmeasure.pos ASC");
    // Covers the records that the join cannot return, those with no company_id or with one that
    // matches no company.
    static const QString withoutCompany = QStringLiteral(
        "SELECT id, pos, description, timefrom, timeto, location, kks FROM entry_constructionmeasure WHERE "
        "entry_id=:entry_id AND (company_id IS NULL OR NOT EXISTS (SELECT * FROM company where "
        "company.id=entry_constructionmeasure.company_id)) ORDER BY entry_constructionmeasure.pos ASC");

    const QString function = QStringLiteral("get_measures");
    CKzCompanySplitReader(CKzCompanySplitReader::Format1, true)
        .read(CKzCompanySplitReader::forEntry(withCompany, function, entryId),
              CKzCompanySplitReader::forEntry(withoutCompany, function, entryId),
              [this](const CKzSqlRow& row, const QString* company) {
                  QList<CText> cell = CKzCompanySplitReader::companyCell(company);
                  // Location comes before kks, and an empty field adds no item, so it leaves no
                  // blank line in the cell.
                  for (const QString& column : {QStringLiteral("location"), QStringLiteral("kks")}) {
                      const QString text = row.text(column);
                      if (!text.isEmpty())
                          cell << CText(text);
                  }
                  // Added even when empty, so the left cell holds at least this item for every
                  // record. The right cell likewise gets its one item even without a time.
                  cell << CText(row.text(QStringLiteral("description")), smallFont);
                  return CKzCompanySplitReader::Cells{
                      cell,
                      {CText(workingTime(row.text(QStringLiteral("timefrom")),
                                         row.text(QStringLiteral("timeto"))))}};
              },
              {&left, &right});
}
