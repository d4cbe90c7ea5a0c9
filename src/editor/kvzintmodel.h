#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QPair>
#include <QStringList>

// A list of (id, text) pairs in the order added; the text is shown, the id is the
// Qt::UserRole value.
class KVZIntModel : public QAbstractListModel
{
    Q_OBJECT
public:
    explicit KVZIntModel(QObject* parent = nullptr);
    ~KVZIntModel() override;

    // Fills the model before a view shows it (no row notifications).
    void addItem(const QString& text, int id);
    QStringList getStringList() const;
    QModelIndex indexById(int id) const;
    int idByText(const QString& text) const;
    // The id of the text as typed: that of the text itself, else of the first text that differs
    // from it only by letter case and blanks around; -1 for none.
    int idOfTyped(const QString& typed) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    QList<QPair<int, QString>> items;
};
