#pragma once

#include <QAbstractTableModel>
#include <QList>

class CompleterInfo;

// The auto-text lists in two columns: the list's name and whether it is switched on.
class CompleterModel : public QAbstractTableModel
{
public:
    // Sort role of the rows: the register index.
    static constexpr int RegisterRole = Qt::UserRole + 1;

    CompleterModel(const QList<CompleterInfo*>& infos, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    CompleterInfo* info(int row) const;
    void toggleAllCompleters(bool on);

private:
    QList<CompleterInfo*> infos;
};
