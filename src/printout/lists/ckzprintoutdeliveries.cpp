/*
 * Turns the scheduled deliveries of the reports into rows for the list printout. read_data() has
 * the base class build the statements and hands readRows() a function that makes one row from each
 * record. The dates are kept twice, as labelled text for display and in ISO form, whose text order
 * is also the order in time.
 */
#include "ckzprintoutdeliveries.h"

#include "ckzlistcells.h"
#include "ckzshared.h"
#include "ckzsqlrow.h"

namespace {
constexpr int TitleText = 32;
constexpr int RowLength = 6;
constexpr int DateIndex = 4;
constexpr int CompanyIndex = 2;
} // namespace

// The four fractions add up to 1 and match cells 0 to 3; cells 4 and 5 carry the plain dates, and
// DateIndex points to the first of them.
CKzPrintoutDeliveries::CKzPrintoutDeliveries(QObject* parent, int entryId)
    : CKzListPrintout(parent, entryId,
                      {TitleText, RowLength, DateIndex, 0, CompanyIndex, {0.3, 0.15, 0.4, 0.15}})
{
}

QString CKzPrintoutDeliveries::reformatEntryDate(const QString& isoDate) const
{
    return labelled(tr("Übergeben am: "), isoDate);
}

QString CKzPrintoutDeliveries::reformatPlanDate(const QString& isoDate) const
{
    return labelled(tr("Plandatum: "), isoDate);
}

void CKzPrintoutDeliveries::sort(const QBitArray& sortBits)
{
    sortByDateOrCompany(sortBits);
}

bool CKzPrintoutDeliveries::read_data(const QBitArray& options, bool dateFilter, QDate from, QDate to,
                                      const QList<int>& companyIds)
{
    const Statements statements = itemStatements(
        QStringLiteral("entry_scheduleddelivery"),
        QStringLiteral("entry_scheduleddelivery.deliverynumber, entry_scheduleddelivery.deliveryindex, "
                       "entry_scheduleddelivery.deliverydate, entry_scheduleddelivery.comment, "
                       "entry_scheduleddelivery.document, entry.inspection_date"),
        QString(), QStringLiteral("CKzPrintoutDeliveries"));
    return readRows(
        statements, request(options, dateFilter, from, to, companyIds),
        [this](const CKzSqlRow& record, bool company) {
            QVector<QString> row(RowLength);
            row[0] = CKzListCells::planText(record.text(QStringLiteral("deliverynumber")),
                                            record.text(QStringLiteral("deliveryindex")),
                                            record.text(QStringLiteral("document")));
            // The plain dates are stored before cells 1 and 3, which are built from them.
            row[4] = isoDate(record.value(QStringLiteral("inspection_date")));
            row[5] = isoDate(record.value(QStringLiteral("deliverydate")));
            row[1] = reformatPlanDate(row.at(5));
            // Company fields are read only for records that come with a company; the others pass
            // an empty text.
            const QString companyText =
                company ? CKzShared::getCompany4ReportFormat2(record.companyFields(), false) : QString();
            row[2] = CKzListCells::handoverText(company, companyText, record.text(QStringLiteral("comment")));
            row[3] = reformatEntryDate(row.at(4));
            return row;
        });
}
