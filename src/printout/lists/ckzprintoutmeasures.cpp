/*
 * Lists construction measures, one row of five texts per record: what and where, company, report
 * date, time span and the date in ISO form. read_data hands the statements and a row-filling
 * function to readRows, and the company flag lets that one function serve records with and without
 * company. The positions filled there must match the constants below, as the base class is given
 * only those.
 */
#include "ckzprintoutmeasures.h"

#include "ckzlistcells.h"
#include "ckzshared.h"
#include "ckzsqlrow.h"

namespace {
constexpr int TitleText = 21;
// The width shares 0.325, 0.325, 0.15 and 0.2 add up to 1 and go with texts 0 to 3; text 4 has no
// share.
constexpr int RowLength = 5;
constexpr int DateIndex = 4;
constexpr int CompanyIndex = 1;
} // namespace

CKzPrintoutMeasures::CKzPrintoutMeasures(QObject* parent, int entryId)
    : CKzListPrintout(parent, entryId,
                      {TitleText, RowLength, DateIndex, 0, CompanyIndex, {0.325, 0.325, 0.15, 0.2}})
{
}

void CKzPrintoutMeasures::sort(const QBitArray& sortBits)
{
    sortByDateOrCompany(sortBits);
}

bool CKzPrintoutMeasures::read_data(const QBitArray& options, bool dateFilter, QDate from, QDate to,
                                    const QList<int>& companyIds)
{
    const Statements statements = itemStatements(
        QStringLiteral("entry_constructionmeasure"),
        QStringLiteral("entry_constructionmeasure.description, entry_constructionmeasure.timefrom, "
                       "entry_constructionmeasure.timeto, entry_constructionmeasure.location, "
                       "entry_constructionmeasure.kks, entry.inspection_date"),
        QStringLiteral("LENGTH(TRIM(entry_constructionmeasure.description))>0"),
        QStringLiteral("CKzPrintoutMeasures"));
    return readRows(statements, request(options, dateFilter, from, to, companyIds),
                    [this](const CKzSqlRow& record, bool company) {
                        QVector<QString> row(RowLength);
                        // Set first, as the date in row[2] is made from it. ISO dates compared as
                        // text fall in time order, which a day-first format would not give.
                        row[4] = isoDate(record.value(QStringLiteral("inspection_date")));
                        row[2] = reformat_date(row.at(4));
                        row[0] = CKzListCells::lines({record.text(QStringLiteral("description")),
                                                      record.text(QStringLiteral("location")),
                                                      record.text(QStringLiteral("kks"))});
                        // Without a company the text stays empty, but its place in the row
                        // remains.
                        if (company)
                            row[1] = CKzShared::getCompany4ReportFormat1(record.companyFields(), false);
                        row[3] =
                            CKzListCells::measureTime(reformat_time(record.text(QStringLiteral("timefrom"))),
                                                      reformat_time(record.text(QStringLiteral("timeto"))));
                        return row;
                    });
}
