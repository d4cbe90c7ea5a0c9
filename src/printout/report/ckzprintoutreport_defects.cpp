/*
 * Reads the progress records of an entry that have the deficiency type into three parallel print
 * columns: company, description and date. Records with and without an existing company come from
 * separate queries and share one lambda, which leaves the composing of the description text to
 * defectDescription.
 */
#include "ckzcompanysplitreader.h"
#include "ckzprintoutreport.h"
#include "ckzsqlrow.h"
#include "ckztexts.h"
#include "kvzsections.h"

namespace {
// Room, room-book number and photo note on one line, the description below.
QString defectDescription(const CKzSqlRow& row)
{
    // Parts that are missing take their separators with them. Room Kitchen, number 12, two photos
    // and the description Crack give "Kitchen (12) - ", then text 83 with 2 filled in, then Crack
    // on a new line. Without a room name the number stands alone, without brackets.
    QString text = row.text(QStringLiteral("roomname"));
    const QString number = row.text(QStringLiteral("roombook_number"));
    if (!number.isEmpty())
        text += text.isEmpty() ? number : QStringLiteral(" (") + number + QLatin1Char(')');
    const int photos = row.integer(QStringLiteral("image_cnt"));
    if (photos > 0) {
        if (!text.isEmpty())
            text += QStringLiteral(" - ");
        text += photos == 1 ? CKzTexts::self()->text(82) : CKzTexts::self()->text(83).arg(photos);
    }
    const QString description = row.text(QStringLiteral("description"));
    if (!text.isEmpty() && !description.isEmpty())
        text += QLatin1Char('\n');
    return text + description;
}
} // namespace

void CKzPrintoutReport::get_defects(int entryId, Column& companies, Column& descriptions,
                                    Column& remedies) const
{
    // The type constant is put into the text once, when the static is first initialised; the entry
    // id is handed over separately with each call.
    static const QString withCompany =
        QStringLiteral(
            "SELECT entry_progress.id, entry_progress.roomname, entry_progress.roombook_number, "
            "entry_progress.description, entry_progress.pos, entry_progress.image_cnt, company.type, "
            "company.firstname, company.lastname, company.company, company.street, company.plz, "
            "company.city, company.telephone, company.telefax, company.mobile, company.email, "
            "entry_progress.date FROM entry_progress,company ON company.id=entry_progress.company_id "
            "WHERE entry_progress.entry_id=:entry_id AND entry_progress.type=%1 "
            "ORDER BY entry_progress.pos ASC")
            .arg(KVZSections::ProgressDeficiency);
    static const QString withoutCompany =
        QStringLiteral(
            "SELECT id, roomname, roombook_number, description, pos, image_cnt, date FROM "
            "entry_progress WHERE entry_id=:entry_id AND (company_id IS NULL OR NOT EXISTS (SELECT * "
            "FROM company where company.id=entry_progress.company_id)) AND type=%1 "
            "ORDER BY entry_progress.pos ASC")
            .arg(KVZSections::ProgressDeficiency);

    // The labels end in .1 and .2 so that the two statements can be told apart.
    CKzCompanySplitReader(CKzCompanySplitReader::Format1, true)
        .read(CKzCompanySplitReader::forEntry(withCompany, QStringLiteral("get_defects.1"), entryId),
              CKzCompanySplitReader::forEntry(withoutCompany, QStringLiteral("get_defects.2"), entryId),
              [this](const CKzSqlRow& row, const QString* company) {
                  // The cells go to companies, descriptions and remedies in this order, so
                  // remedies receives the date as formatted by reformatDate4Deficiencies. The
                  // fields read here have to be selected by both statements.
                  return CKzCompanySplitReader::Cells{
                      CKzCompanySplitReader::companyCell(company),
                      {CText(defectDescription(row))},
                      {CText(reformatDate4Deficiencies(row.text(QStringLiteral("date"))))}};
              },
              {&companies, &descriptions, &remedies});
}
