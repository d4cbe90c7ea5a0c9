/*
 * Keeps a list of id and text pairs in memory for Qt views and finds one side from the other.
 * Searches run from the front, so among equal entries the one added first wins.
 */
#include "kvzintmodel.h"

KVZIntModel::KVZIntModel(QObject* parent) : QAbstractListModel(parent) {}

KVZIntModel::~KVZIntModel() = default;

void KVZIntModel::addItem(const QString& text, int id)
{
    items.append(qMakePair(id, text));
}

QStringList KVZIntModel::getStringList() const
{
    QStringList texts;
    for (const auto& item : items)
        texts << item.second;
    return texts;
}

QModelIndex KVZIntModel::indexById(int id) const
{
    for (int row = 0; row < items.size(); ++row) {
        if (items.at(row).first == id)
            return index(row, 0);
    }
    return QModelIndex();
}

int KVZIntModel::idByText(const QString& text) const
{
    for (const auto& item : items) {
        if (item.second == text)
            return item.first;
    }
    return -1;
}

// The exact search covers the whole list before the loose one starts. With "Ab" and "ab" stored,
// typing "ab" finds the second, while " AB " finds the first.
int KVZIntModel::idOfTyped(const QString& typed) const
{
    const int exact = idByText(typed);
    if (exact != -1)
        return exact;
    const QString trimmed = typed.trimmed();
    for (const auto& item : items) {
        if (item.second.trimmed().compare(trimmed, Qt::CaseInsensitive) == 0)
            return item.first;
    }
    return -1;
}

int KVZIntModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is an item of the list, and items have no children.
    return parent.isValid() ? 0 : items.size();
}

QVariant KVZIntModel::data(const QModelIndex& index, int role) const
{
    if (index.column() != 0 || index.row() < 0 || index.row() >= items.size())
        return QVariant();
    if (role == Qt::UserRole)
        return items.at(index.row()).first;
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return items.at(index.row()).second;
    return QVariant();
}
