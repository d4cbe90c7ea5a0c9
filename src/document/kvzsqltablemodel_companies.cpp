// Operations that rewrite or collect one column over all rows of a model: the
// company ids of a locked report's snapshot and the deficiency relation of photos.
#include "kvzsqltablemodel.h"

#include <QSet>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {
const char* const CompanyId = "company_id";
const char* const RelationId = "relation_id";
} // namespace

bool KVZSqlTableModel::hasCompanyIdColumn() const
{
    const int column = fieldIndex(QLatin1String(CompanyId));
    return column >= 0 && columnTypes.contains(column) && columnTypes.value(column) == QVariant::Int;
}

// Fetches every row, then visits the rows that name a company (id above zero);
// false, visiting nothing, without a map or without an integer company column.
bool KVZSqlTableModel::forEachCompanyId(const QMap<int, int>* ids, const std::function<void(int, int)>& visit)
{
    fetch_all();
    if (!ids || !hasCompanyIdColumn())
        return false;
    const QString column = QLatin1String(CompanyId);
    for (int row = 0; row < rowCount(); ++row) {
        const int id = data(row, column, Qt::EditRole).toInt();
        if (id > 0)
            visit(row, id);
    }
    return true;
}

void KVZSqlTableModel::getCompanyIds(QMap<int, int>* ids)
{
    forEachCompanyId(ids, [ids](int, int id) {
        if (!ids->contains(id))
            ids->insert(id, -1);
    });
}

void KVZSqlTableModel::updateCompanyIds(QMap<int, int>* ids)
{
    const bool applies = forEachCompanyId(ids, [&](int row, int id) {
        if (ids->value(id, -1) != -1)
            setData(row, QLatin1String(CompanyId), ids->value(id), Qt::EditRole);
    });
    if (applies)
        submitAll();
}

void KVZSqlTableModel::updateCompany4PhotoModel(int relationId, int companyId, int exceptRow)
{
    fetch_all();
    for (int row = 0; row < rowCount(); ++row) {
        if (row != exceptRow && data(row, QLatin1String(RelationId), Qt::EditRole).toInt() == relationId)
            setData(row, QLatin1String(CompanyId), companyId, Qt::EditRole);
    }
}

void KVZSqlTableModel::removeRelationsFromPhotoModel(int deficiencyId)
{
    fetch_all();
    for (int row = 0; row < rowCount(); ++row) {
        if (data(row, QLatin1String(RelationId), Qt::EditRole).toInt() == deficiencyId)
            setData(row, QLatin1String(RelationId), -1, Qt::EditRole);
    }
}

QStringList KVZSqlTableModel::distinctMeasureTexts(const QString& column) const
{
    // Only the two fixed column names reach this statement.
    QSqlQuery query(database());
    if (!query.exec(QStringLiteral("SELECT %1 FROM entry_constructionmeasure").arg(column)))
        return {};
    QSet<QString> texts;
    while (query.next()) {
        const QString text = query.record().value(column).toString();
        if (!text.isEmpty())
            texts.insert(text);
    }
    QStringList result(texts.begin(), texts.end());
    std::sort(result.begin(), result.end());
    return result;
}

QStringList KVZSqlTableModel::construction_measure_locations() const
{
    return distinctMeasureTexts(QStringLiteral("location"));
}

QStringList KVZSqlTableModel::construction_measure_kks() const
{
    return distinctMeasureTexts(QStringLiteral("kks"));
}
