/*
 * Reads list rows from the database, sorts them in memory and hands them to the table printing of
 * the base class. A derived list describes its row by a Shape and supplies a builder that turns a
 * record into a row; readRows() composes the SQL, binds the request and appends to rows. Sorting
 * works on the rows already read, so the order is read, sort, print. The sort keys are parsed from
 * the row's own texts at the positions the Shape names.
 */
#include "ckzlistprintout.h"

#include "ckzprintout.h"
#include "ckzshared.h"
#include "ckzsqlrow.h"
#include "ckztexts.h"
#include "kvzdocument.h"

#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>

// The base class is constructed before the member shape, so the title has to come from the
// parameter.
CKzListPrintout::CKzListPrintout(QObject* parent, int entryId, const Shape& listShape)
    : CKzTablePrintout(parent, entryId, CKzTexts::self()->text(listShape.titleText)), shape(listShape)
{
    cellCount_ = shape.length;
    dateIdx_ = shape.date;
    remedyDateIdx_ = shape.remedy;
    companyIdx_ = shape.company;
}

void CKzListPrintout::printList(bool pdf, const QString& fileName, const QString& dir)
{
    // Any count other than four takes the call with three weights, so the Shape must supply at
    // least three.
    const QVector<double>& w = shape.weights;
    if (w.size() == 4)
        print(pdf, QBitArray(), {}, fileName, w.at(0), w.at(1), w.at(2), w.at(3), dir);
    else
        print(pdf, QBitArray(), {}, fileName, w.at(0), w.at(1), w.at(2), dir);
}

// A missing or unreadable date gives an invalid QDate in the key, and value() gives an empty text
// for a position beyond the row's end.
KVZRowOrder::Key CKzListPrintout::keyOf(const QVector<QString>& row) const
{
    KVZRowOrder::Key key;
    key.date = QDate::fromString(row.value(shape.date), Qt::ISODate);
    if (shape.remedy > 0)
        key.remedy = QDate::fromString(row.value(shape.remedy), Qt::ISODate);
    key.company = KVZRowOrder::companyKey(row.value(shape.company));
    return key;
}

void CKzListPrintout::sortBy(int criterion, const QBitArray& sortBits)
{
    // The size is tested first because testBit() must not be asked for a bit beyond the array; a
    // shorter array means descending.
    const bool ascending = sortBits.size() > 1 && sortBits.testBit(1);
    KVZRowOrder::Rule rule;
    switch (criterion) {
    case ByDate:
        rule = ascending ? KVZRowOrder::DateAscending : KVZRowOrder::DateDescending;
        break;
    case ByRemedyDate:
        rule = ascending ? KVZRowOrder::RemedyAscending : KVZRowOrder::RemedyDescending;
        break;
    case ByCompany:
        rule = ascending ? KVZRowOrder::CompanyAscending : KVZRowOrder::CompanyDescending;
        break;
    default:
        return;
    }
    // Each row's keys are parsed once.
    QVector<QPair<KVZRowOrder::Key, int>> keyed;
    keyed.reserve(rows.size());
    for (int i = 0; i < rows.size(); ++i)
        keyed.append({keyOf(rows.at(i)), i});
    // The stable sort leaves rows that the rule does not separate in the order they were read.
    std::stable_sort(keyed.begin(), keyed.end(), [rule](const auto& a, const auto& b) {
        return KVZRowOrder::before(a.first, b.first, rule);
    });
    QList<QVector<QString>> sorted;
    sorted.reserve(rows.size());
    // The indexes refer to the unsorted rows, so these stay untouched until the new list is
    // complete.
    for (const auto& entry : keyed)
        sorted.append(rows.at(entry.second));
    rows.swap(sorted);
}

void CKzListPrintout::sortByDateOrCompany(const QBitArray& sortBits)
{
    sortBy(sortBits.size() > 0 && sortBits.testBit(0) ? ByDate : ByCompany, sortBits);
}

QString CKzListPrintout::labelled(const QString& label, const QString& isoDate)
{
    if (isoDate.isEmpty())
        return QString();
    return label + CKzPrintout::reformat_date(isoDate);
}

QString CKzListPrintout::isoDate(const QVariant& value)
{
    // Writes the same format that keyOf() parses. A text that is no date becomes empty, for which
    // labelled() returns an empty cell.
    const QDate date = QDate::fromString(value.toString().trimmed(), Qt::ISODate);
    return date.isValid() ? date.toString(Qt::ISODate) : QString();
}

// Both statements end inside a WHERE condition, so callers can append further clauses that begin
// with AND. The second one selects no company columns, and a row builder must not rely on them
// there.
CKzListPrintout::Statements CKzListPrintout::itemStatements(const QString& table, const QString& columns,
                                                            const QString& condition,
                                                            const QString& className)
{
    QStringList companyColumns;
    for (const QString& name : CKzSqlRow::CompanyFieldNames)
        companyColumns << QStringLiteral("company.") + name;
    const QString met = condition.isEmpty() ? QString() : QStringLiteral(" AND ") + condition;
    Statements statements;
    statements.withCompany =
        QStringLiteral("SELECT %1, %2 FROM %3,entry,company ON entry.id=%3.entry_id WHERE "
                       "company.id = %3.company_id")
            .arg(columns, companyColumns.join(QStringLiteral(", ")), table) +
        met;
    // The brackets around the OR are needed: without them the appended AND clauses would bind only
    // to the NOT EXISTS part, and items with a NULL company would pass every filter.
    statements.withoutCompany =
        QStringLiteral("SELECT %1 FROM %2,entry ON entry.id=%2.entry_id WHERE (%2.company_id IS NULL OR NOT "
                       "EXISTS (SELECT * FROM company where company.id=%2.company_id))")
            .arg(columns, table) +
        met;
    statements.table = table;
    statements.className = className;
    return statements;
}

CKzListRequest CKzListPrintout::request(const QBitArray& options, bool dateFilter, QDate from, QDate to,
                                        const QList<int>& companyIds)
{
    CKzListRequest request;
    request.options = options;
    request.dateFilter = dateFilter;
    request.from = from;
    request.to = to;
    request.companyIds = companyIds;
    return request;
}

// BETWEEN matches nothing when its lower bound is above the upper one, so a range from 10 May to 1
// May is turned round before it is bound.
CKzListRequest CKzListPrintout::inOrder(CKzListRequest request)
{
    if (request.dateFilter && request.to < request.from)
        std::swap(request.from, request.to);
    return request;
}

// Each placeholder appears only when its option is set. bindRequest() tests the same options, and
// the two must be changed together. The date clause names entry, so the statement must select from
// that table.
QString CKzListPrintout::clauses(const QString& entryIdColumn, const CKzListRequest& request)
{
    QString text;
    if (request.dateFilter)
        text += QStringLiteral(" AND entry.inspection_date BETWEEN :fromDate AND :toDate");
    if (request.currentOnly())
        text += QStringLiteral(" AND %1=:id").arg(entryIdColumn);
    return text;
}

void CKzListPrintout::bindRequest(QSqlQuery& query, const CKzListRequest& request) const
{
    if (request.currentOnly())
        query.bindValue(QStringLiteral(":id"), entryId_);
    if (request.dateFilter) {
        query.bindValue(QStringLiteral(":fromDate"), request.from.toString(Qt::ISODate));
        query.bindValue(QStringLiteral(":toDate"), request.to.toString(Qt::ISODate));
    }
}

// Errors from prepare, exec or fetching all end at the one check after the loop. Rows fetched
// before a failure stay in the list, so a false result does not mean that nothing was added.
bool CKzListPrintout::readStatement(QSqlQuery& query, const QString& text, const CKzListRequest& request,
                                    bool company, const RowBuilder& build, const QString& className)
{
    if (query.prepare(text)) {
        bindRequest(query, request);
        if (query.exec()) {
            const CKzSqlRow record(query);
            while (query.next()) {
                QVector<QString> row = build(record, company);
                // Brings a row from the builder to the full length, so that the positions of the
                // sort keys exist.
                row.resize(shape.length);
                rows.append(row);
            }
        }
    }
    CKzShared::check_sql_error(query.lastError(), className, QStringLiteral("read_data"), __LINE__);
    return query.lastError().type() == QSqlError::NoError;
}

bool CKzListPrintout::readRows(const Statements& statements, const CKzListRequest& asked,
                               const RowBuilder& build)
{
    const CKzListRequest request = inOrder(asked);
    // The qualified name is needed because the local variable hides the method of the same name.
    const QString clauses = CKzListPrintout::clauses(statements.table + QStringLiteral(".entry_id"), request);
    const QString companies =
        request.chosenCompanies() ? firms_cmd(statements.table, request.companyIds) : QString();
    QSqlQuery query(*KVZDocument::database());
    query.setForwardOnly(true);
    // The company filter goes only to this statement, since the rows of the second have no
    // existing company to choose. A failure here skips the second statement.
    if (!readStatement(query, statements.withCompany + clauses + companies, request, true, build,
                       statements.className))
        return false;
    return !request.withoutCompany() || readStatement(query, statements.withoutCompany + clauses, request,
                                                      false, build, statements.className);
}
