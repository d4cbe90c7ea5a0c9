/*
 * Keeps one INSERT prepared for a set of columns, so that rows with the same columns reuse it.
 * insert sorts the column names, lets prepare renew the statement when they differ from the last
 * ones, and binds the id and then the values in that order.
 */
#include "kvzrowinsert.h"

#include "kvzdocument.h"
#include "kvzidgenerator.h"
#include "kvzsqltablemodel.h"

#include <QSqlError>

#include <algorithm>

namespace {
const QString IdColumn = QStringLiteral("id");
}

KVZRowInsert::KVZRowInsert(KVZDocument& doc, const QString& table,
                           const QHash<QString, QVariant::Type>& types)
    : doc(doc), table(table), types(types), query(*KVZDocument::database())
{
}

bool KVZRowInsert::prepare(const QStringList& columns)
{
    if (columns == prepared)
        return true;
    // Cleared first, so that a failed prepare is not taken for a ready statement next time.
    prepared.clear();
    QStringList marks;
    // One mark more than there are columns, for the id in front.
    for (int i = 0; i <= columns.size(); ++i)
        marks << QStringLiteral("?");
    if (!query.prepare(QStringLiteral("INSERT INTO %1 (id, %2) VALUES (%3)")
                           .arg(table, columns.join(QLatin1String(", ")), marks.join(QLatin1String(", "))))) {
        error = query.lastError().text();
        return false;
    }
    prepared = columns;
    return true;
}

int KVZRowInsert::insert(const QHash<QString, QVariant>& values, int id)
{
    QStringList columns = values.keys();
    columns.removeAll(IdColumn);
    // QHash gives its keys in no fixed order; sorting makes equal column sets compare equal in
    // prepare.
    std::sort(columns.begin(), columns.end());
    if (!prepare(columns))
        return -1;
    const int rowId = id > 0 ? id : KVZIdGenerator(doc).nextId(table);
    query.bindValue(0, rowId);
    for (int i = 0; i < columns.size(); ++i)
        query.bindValue(i + 1, KVZSqlTableModel::storedValue(types.value(columns.at(i), QVariant::Invalid),
                                                             values.value(columns.at(i))));
    if (!query.exec()) {
        error = query.lastError().text();
        return -1;
    }
    return rowId;
}
