#pragma once

#include <QAbstractListModel>
#include <QStringList>

// The rows of an auto-text pop-up: each entry whole on one line (line breaks as " | "), which
// typing matches; its text as learned is the row's tooltip and its EntryRole.
class KVZCompleterModel : public QAbstractListModel
{
    Q_OBJECT

public:
    static constexpr int EntryRole = Qt::UserRole;

    using QAbstractListModel::QAbstractListModel;

    // An unchanged list leaves the rows, and so the pop-up's highlighted one, alone.
    void setEntries(const QStringList& list);
    void removeEntry(int row);
    QStringList entries() const { return texts; }
    QStringList lines() const { return shownLines; }

    // The entry's line: line breaks as " | ", white space simplified.
    static QString lineOf(const QString& entry);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    QStringList texts;
    QStringList shownLines;
};
