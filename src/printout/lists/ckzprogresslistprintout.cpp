/*
 * Supplies the list of progress entries of one type with its query, its rows and its date labels,
 * while the base class runs the query, sorts and prints. A subclass fixes the type, the title and
 * the two labels through the constructor. read_data hands statements() and a row builder to
 * readRows, and each row carries its dates twice, as a labelled text and in ISO form.
 */
#include "ckzprogresslistprintout.h"

#include "ckzshared.h"
#include "ckzsqlrow.h"

namespace {
// The indexes must match the cells filled in read_data: 1 holds the company, 4 and 5 the ISO dates
// of report and remedy.
constexpr int RowLength = 6;
constexpr int DateIndex = 4;
constexpr int RemedyIndex = 5;
constexpr int CompanyIndex = 1;
} // namespace

CKzProgressListPrintout::CKzProgressListPrintout(QObject* parent, int entryId, int progressType,
                                                 int titleText, const QString& entryDateLabel,
                                                 const QString& remedyDateLabel)
    : CKzListPrintout(parent, entryId,
                      {titleText, RowLength, DateIndex, RemedyIndex, CompanyIndex, {0.3, 0.3, 0.2, 0.2}}),
      type(progressType), entryLabel(entryDateLabel), remedyLabel(remedyDateLabel)
{
}

QString CKzProgressListPrintout::reformatEntryDate(const QString& isoDate) const
{
    return labelled(entryLabel, isoDate);
}

QString CKzProgressListPrintout::reformatRemedyDate(const QString& isoDate) const
{
    return labelled(remedyLabel, isoDate);
}

void CKzProgressListPrintout::sort(int criterion, const QBitArray& sortBits)
{
    sortBy(criterion, sortBits);
}

CKzListPrintout::Statements CKzProgressListPrintout::statements() const
{
    // Entries whose description is empty or blank are left out. The type is an int, so it can be
    // written straight into the condition. metaObject() is virtual and yields the name of the
    // concrete subclass.
    return itemStatements(
        QStringLiteral("entry_progress"),
        QStringLiteral("entry_progress.description, entry_progress.date, entry.inspection_date"),
        QStringLiteral("entry_progress.type=%1 AND LENGTH(TRIM(entry_progress.description))>0").arg(type),
        QString::fromLatin1(metaObject()->className()));
}

bool CKzProgressListPrintout::read_data(const QBitArray& options, bool dateFilter, QDate from, QDate to,
                                        const QList<int>& companyIds)
{
    return readRows(statements(), request(options, dateFilter, from, to, companyIds),
                    [this](const CKzSqlRow& record, bool company) {
                        // All cells start out empty, so cell 1 stays empty when no company is to
                        // be shown.
                        QVector<QString> row(RowLength);
                        row[0] = record.text(QStringLiteral("description"));
                        if (company)
                            row[1] = CKzShared::getCompany4ReportFormat1(record.companyFields(), true);
                        // The ISO dates are stored first because the labelled texts in cells 2 and
                        // 3 are made from them.
                        row[4] = isoDate(record.value(QStringLiteral("inspection_date")));
                        row[5] = isoDate(record.value(QStringLiteral("date")));
                        row[2] = reformatEntryDate(row.at(4));
                        row[3] = reformatRemedyDate(row.at(5));
                        return row;
                    });
}
