/*
 * Merges the results of two SQL statements into one ordered sequence and appends it to the
 * caller's columns. Rows of both go through the same cell builder into a map whose key carries the
 * sort order, and the columns are filled only after both statements have run. The static helpers
 * supply the usual statements and cell builders for read.
 */
#include "ckzcompanysplitreader.h"

#include "ckzprintoutreport.h"
#include "ckzshared.h"
#include "ckzsqlrow.h"
#include "kvzdocument.h"

#include <QMap>
#include <QSqlQuery>
#include <QTime>

#include <tuple>

namespace {
// Sorts by pos, then company rows (0) before the others (1), then id: at pos 2 a company row with
// id 9 precedes a row without company and id 4. An equal key replaces the earlier row in the map,
// so pos and id together must be unique within one statement.
struct RowKey
{
    int pos;
    int withoutCompany;
    int id;
    bool operator<(const RowKey& o) const
    {
        return std::tie(pos, withoutCompany, id) < std::tie(o.pos, o.withoutCompany, o.id);
    }
};

void exec(QSqlQuery& query, const CKzCompanySplitReader::Statement& statement)
{
    query.prepare(statement.sql);
    for (const auto& binding : statement.bindings)
        query.bindValue(binding.first, binding.second);
    query.exec();
}
} // namespace

CKzCompanySplitReader::CKzCompanySplitReader(CompanyFormat f, bool m, const QString& c)
    : format(f), multiLine(m), className(c)
{
}

void CKzCompanySplitReader::read(const Statement& withCompany, const Statement& withoutCompany,
                                 const MakeCells& make, const QList<Column*>& columns) const
{
    QMap<RowKey, Cells> rows;
    QSqlQuery query(*KVZDocument::database());

    exec(query, withCompany);
    // A query that failed is not active, so its rows are skipped while the other statement still
    // contributes its own.
    if (query.isActive()) {
        const CKzSqlRow row(query);
        while (query.next()) {
            const QMap<QString, QString> fields = row.companyFields();
            const QString company = format == Format1
                                        ? CKzShared::getCompany4ReportFormat1(fields, multiLine)
                                        : CKzShared::getCompany4ReportFormat2(fields, multiLine);
            // Read as text, "2.5" gives 0 and sorts ahead of pos 1.
            const int pos = companyPosFromText
                                ? row.value(QStringLiteral("pos")).toString().toInt(nullptr, 10)
                                : row.integer(QStringLiteral("pos"));
            rows.insert({pos, 0, row.integer(QStringLiteral("id"))}, make(row, &company));
        }
    }
    // The check has to come before the query is used again, because the next exec replaces
    // lastError.
    CKzShared::check_sql_error(query.lastError(), className, withCompany.functionName,
                               withCompany.line > 0 ? withCompany.line : __LINE__);

    // The null company pointer tells the cell builder that these rows have no company.
    exec(query, withoutCompany);
    if (query.isActive()) {
        const CKzSqlRow row(query);
        while (query.next())
            rows.insert({row.integer(QStringLiteral("pos")), 1, row.integer(QStringLiteral("id"))},
                        make(row, nullptr));
    }
    CKzShared::check_sql_error(query.lastError(), className, withoutCompany.functionName,
                               withoutCompany.line > 0 ? withoutCompany.line : __LINE__);

    // The map iterates in key order, which gives the merged sequence. A row with fewer cells than
    // columns adds empty cells, so the columns grow by the same number of entries and stay
    // aligned.
    for (const Cells& cells : qAsConst(rows))
        for (int c = 0; c < columns.size(); ++c)
            columns[c]->append(cells.value(c));
}

CKzCompanySplitReader::Statement CKzCompanySplitReader::forEntry(const QString& sql,
                                                                 const QString& functionName, int entryId,
                                                                 const QString& placeholder)
{
    // The placeholder must be spelled as in the SQL, colon included. The line stays 0, so read
    // reports its own.
    Statement statement;
    statement.sql = sql;
    statement.functionName = functionName;
    statement.bindings.append({placeholder, entryId});
    return statement;
}

CKzCompanySplitReader::Cell CKzCompanySplitReader::companyCell(const QString* company)
{
    return {CText(company ? *company : QString())};
}

CKzCompanySplitReader::MakeCells CKzCompanySplitReader::companyAndText(const QString& column)
{
    // The column name is captured by value because the returned function outlives this call.
    return [column](const CKzSqlRow& row, const QString* company) {
        return Cells{companyCell(company), {CText(row.text(column))}};
    };
}

QString CKzCompanySplitReader::timeText(const QString& isoTime)
{
    return CKzShared::reformatTime(isoTime.trimmed());
}
