/*
 * Appends the deficiencies text of one entry to rows, as a cell holding a single item. If the
 * query fails or no entry has the id, rows stays as it was. The SQL error check runs in either
 * case.
 */
#include "ckzprintoutreport.h"
#include "ckzshared.h"
#include "ckzsqlrow.h"
#include "kvzdocument.h"

#include <QSqlQuery>

void CKzPrintoutReport::get_anonymous_defects(int entryId, Column& rows) const
{
    static const QString statement = QStringLiteral("SELECT deficiencies FROM entry WHERE id=:id");
    enum : int
    {
        CheckLine = 6267
    };
    QSqlQuery query(*KVZDocument::database());
    query.prepare(statement);
    query.bindValue(QStringLiteral(":id"), entryId);
    if (query.exec() && query.next())
        rows << QList<CText>{CText(CKzSqlRow(query).text(QStringLiteral("deficiencies")))};
    CKzShared::check_sql_error(query.lastError(), QStringLiteral("CKzPrintoutReport"),
                               QStringLiteral("get_anonymous_defects"), CheckLine);
}
