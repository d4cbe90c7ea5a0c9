// Display texts of the columns that hold ids or minutes.
#include "kvzdocument.h"
#include "kvzsqltablemodel.h"

#include <QCoreApplication>

QVariant KVZSqlTableModel::displayKindText(int kind, const QVariant& value, const QModelIndex& index) const
{
    Q_UNUSED(index)
    switch (kind) {
    case DisplayCheckBoxOnly:
        return QString();
    case DisplayMinutes:
        if (value.toInt() == 0)
            return QVariant();
        return value.toString() + QCoreApplication::translate("KVZSqlTableModel", " min");
    default:
        return value;
    }
}

QVariant KVZSqlTableModel::photoTooltip(const QModelIndex& index) const
{
    Q_UNUSED(index)
    return QString();
}
