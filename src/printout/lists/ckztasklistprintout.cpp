/*
 * Turns task records of one type into four-text rows and hands them to the base class, which is
 * told by index which text is the date and which the company. Reading passes a row builder to
 * readRows along with the statements and the request; sorting goes straight to the base class. The
 * date is held twice, once labelled and once in ISO form.
 */
#include "ckztasklistprintout.h"

#include "ckzshared.h"
#include "ckzsqlrow.h"

namespace {
// These indexes must match the order in which read_data fills a row: description, company,
// labelled date, ISO date.
constexpr int RowLength = 4;
constexpr int DateIndex = 3;
constexpr int CompanyIndex = 1;
} // namespace

CKzTaskListPrintout::CKzTaskListPrintout(QObject* parent, int entryId, int taskType, int titleText,
                                         const QString& entryDateLabel)
    : CKzListPrintout(parent, entryId, {titleText, RowLength, DateIndex, 0, CompanyIndex, {0.4, 0.4, 0.2}}),
      type(taskType), entryLabel(entryDateLabel)
{
}

QString CKzTaskListPrintout::reformatEntryDate(const QString& isoDate) const
{
    return labelled(entryLabel, isoDate);
}

void CKzTaskListPrintout::sort(const QBitArray& sortBits)
{
    sortByDateOrCompany(sortBits);
}

bool CKzTaskListPrintout::read_data(const QBitArray& options, bool dateFilter, QDate from, QDate to,
                                    const QList<int>& companyIds)
{
    // The type is an int, so arg can put only a number into the SQL. Descriptions that are empty
    // or all blanks are dropped by the statement itself.
    const Statements statements = itemStatements(
        QStringLiteral("entry_task"), QStringLiteral("entry_task.description, entry.inspection_date"),
        QStringLiteral("entry_task.type=%1 AND LENGTH(TRIM(entry_task.description))>0").arg(type),
        QString::fromLatin1(metaObject()->className()));
    return readRows(statements, request(options, dateFilter, from, to, companyIds),
                    [this](const CKzSqlRow& record, bool company) {
                        QVector<QString> row(RowLength);
                        row[0] = record.text(QStringLiteral("description"));
                        // Without a company the text stays empty, but the row keeps its four
                        // entries, so the indexes still hold.
                        if (company)
                            row[1] = CKzShared::getCompany4ReportFormat2(record.companyFields(), false);
                        // The ISO date has to be set first, because the labelled date is built
                        // from it.
                        row[3] = isoDate(record.value(QStringLiteral("inspection_date")));
                        row[2] = reformatEntryDate(row.at(3));
                        return row;
                    });
}
