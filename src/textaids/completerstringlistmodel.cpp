/*
 * Marks the list as changed through its own dataChanged signal, which inserted or removed rows do
 * not emit.
 */
#include "completerstringlistmodel.h"

CompleterStringListModel::CompleterStringListModel(const QStringList& strings, QObject* parent)
    : QStringListModel(strings, parent)
{
    connect(this, &QAbstractItemModel::dataChanged, this, &CompleterStringListModel::sl_dataChanged);
}

void CompleterStringListModel::sl_dataChanged()
{
    entriesChanged = true;
}
