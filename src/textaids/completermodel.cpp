/*
 * Shows the auto-text records as table rows and writes a switched check box straight back into
 * them. The model keeps bare pointers and does not delete them, so the records must outlive it.
 * Both data and setData fetch their record through info, which gives null for a row out of range,
 * and then refuse. Each change of a switch also marks the record in enabledChanged.
 */
#include "completermodel.h"

#include "completerinfo.h"
#include "kvzautotexts.h"

#include <QCoreApplication>

CompleterModel::CompleterModel(const QList<CompleterInfo*>& infos, QObject* parent)
    : QAbstractTableModel(parent), infos(infos)
{
}

int CompleterModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : infos.size();
}

int CompleterModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 2;
}

Qt::ItemFlags CompleterModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    if (index.column() == 1)
        return Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

QVariant CompleterModel::data(const QModelIndex& index, int role) const
{
    const CompleterInfo* list = index.isValid() ? info(index.row()) : nullptr;
    if (!list)
        return QVariant();
    // Answered before the column is looked at, so a sort by register works on either column.
    if (role == RegisterRole)
        return list->registerIndex;
    if (role == Qt::CheckStateRole && index.column() == 1)
        return list->isEnabled ? Qt::Checked : Qt::Unchecked;
    if (role == Qt::DisplayRole && index.column() == 0) {
        // The report editor's page, where the list has one, the table and the field.
        QStringList name{KVZAutoTexts::registerName(list->registerIndex), list->tableTitle};
        if (!list->isSimple)
            name << list->fieldTitle;
        // Drops empty parts before joining: an empty register name with "Table" and "Field" gives
        // "Table - Field", without a leading dash.
        name.removeAll(QString());
        return name.join(QStringLiteral(" - "));
    }
    return QVariant();
}

bool CompleterModel::setData(const QModelIndex& index, const QVariant& value, int)
{
    CompleterInfo* list = index.isValid() ? info(index.row()) : nullptr;
    if (!list || index.column() != 1)
        return false;
    // The check box delivers a check state, where Checked is 2.
    list->isEnabled = value.toInt() != Qt::Unchecked;
    // Marked even when the new state equals the old one, unlike in toggleAllCompleters.
    list->enabledChanged = true;
    emit dataChanged(index, index);
    return true;
}

QVariant CompleterModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    return section == 0 ? QCoreApplication::translate("CompleterModel", "Feld")
                        : QCoreApplication::translate("CompleterModel", "Aktiv");
}

CompleterInfo* CompleterModel::info(int row) const
{
    return row >= 0 && row < infos.size() ? infos.at(row) : nullptr;
}

void CompleterModel::toggleAllCompleters(bool on)
{
    for (int row = 0; row < infos.size(); ++row) {
        CompleterInfo* list = infos.at(row);
        // Rows already in the wanted state stay unmarked and send no signal.
        if (list->isEnabled == on)
            continue;
        list->isEnabled = on;
        list->enabledChanged = true;
        const QModelIndex cell = index(row, 1);
        emit dataChanged(cell, cell);
    }
}
