/*
 * Presents table company through QSqlTableModel, replacing only the display text of column 1 with
 * a line composed from four fields. Other columns and roles pass through unchanged. Rows and ids
 * are translated by reading the id column: a search by id loads all rows first, while
 * getIdForIndex works on the rows loaded so far.
 */
#include "allcompanymodel.h"

// QSqlTableModel puts the filter behind WHERE, so the ORDER BY carried in it ends the statement.
const QString AllCompanyModel::BothListsFilter =
    QStringLiteral("category = '1' OR category = '2' ORDER BY category ASC, pos ASC");

AllCompanyModel::AllCompanyModel(QObject* parent, QSqlDatabase db) : QSqlTableModel(parent, db)
{
    setTable(QStringLiteral("company"));
    select();
}

AllCompanyModel::~AllCompanyModel() = default;

QVariant AllCompanyModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || index.column() != 1)
        return QSqlTableModel::data(index, role);
    // Asks the base class by name, so the parts come as stored and not through this override.
    const auto text = [&](const char* column) {
        return QSqlTableModel::data(this->index(index.row(), fieldIndex(QLatin1String(column))), Qt::EditRole)
            .toString();
    };
    return displayText(text("firstname"), text("lastname"), text("company"), text("type"));
}

// Without a first name and firm, "Mustermann" and "Architekt" give "Mustermann (Architekt)".
QString AllCompanyModel::displayText(const QString& firstName, const QString& lastName,
                                     const QString& company, const QString& type)
{
    QString result = firstName;
    if (!result.isEmpty())
        result += QLatin1Char(' ');
    result += lastName;
    if (!result.isEmpty() && !company.isEmpty())
        result += QStringLiteral(", ");
    result += company;
    if (!type.isEmpty())
        result += QStringLiteral(" (%1)").arg(type);
    return result;
}

int AllCompanyModel::getIdForIndex(int row) const
{
    if (row < 0 || row >= rowCount())
        return 0;
    return QSqlTableModel::data(index(row, fieldIndex(QStringLiteral("id"))), Qt::EditRole).toInt();
}

int AllCompanyModel::getIndexForId(int id)
{
    if (id <= 0)
        return -1;
    fetchAll();
    const int idColumn = fieldIndex(QStringLiteral("id"));
    for (int row = 0; row < rowCount(); ++row) {
        if (QSqlTableModel::data(index(row, idColumn), Qt::EditRole).toInt() == id)
            return row;
    }
    return -1;
}

void AllCompanyModel::fetchAll()
{
    while (canFetchMore())
        fetchMore();
}
