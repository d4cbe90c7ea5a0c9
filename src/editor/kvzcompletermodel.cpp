/*
 * Keeps two parallel lists, the learned texts and their one-line forms, where the same index means
 * the same entry; every change touches both between the model's begin and end calls, so that views
 * stay in step.
 */
#include "kvzcompletermodel.h"

void KVZCompleterModel::setEntries(const QStringList& list)
{
    if (list == texts)
        return;
    beginResetModel();
    texts = list;
    shownLines.clear();
    for (const QString& entry : list)
        shownLines << lineOf(entry);
    endResetModel();
}

void KVZCompleterModel::removeEntry(int row)
{
    if (row < 0 || row >= texts.size())
        return;
    beginRemoveRows(QModelIndex(), row, row);
    texts.removeAt(row);
    shownLines.removeAt(row);
    endRemoveRows();
}

QString KVZCompleterModel::lineOf(const QString& entry)
{
    // Works on a copy, as replace changes the string in place: "Wand", a line break and "  Decke "
    // become "Wand | Decke".
    return QString(entry).replace(QLatin1Char('\n'), QStringLiteral(" | ")).simplified();
}

int KVZCompleterModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : texts.size();
}

QVariant KVZCompleterModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= texts.size())
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return shownLines.at(index.row());
    case Qt::ToolTipRole:
    case EntryRole:
        return texts.at(index.row());
    default:
        return QVariant();
    }
}
