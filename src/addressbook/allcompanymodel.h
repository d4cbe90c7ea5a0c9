#pragma once

#include <QSqlDatabase>
#include <QSqlTableModel>

// The companies of both lists as one-line choices (first name, last name, firm and
// type in column 1), with the translation between a row and a company id.
class AllCompanyModel : public QSqlTableModel
{
    Q_OBJECT
public:
    // The companies of both lists, list 1 first, each list in its order; no frozen copies.
    static const QString BothListsFilter;

    AllCompanyModel(QObject* parent, QSqlDatabase db);
    ~AllCompanyModel() override;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // The company id of a row; 0 for a row that does not exist (-1: no choice).
    int getIdForIndex(int row) const;
    // The row of a company id; -1 when no row holds it (also for 0 and -1).
    int getIndexForId(int id);

    // Loads every row, so that ids beyond the first batch are found.
    void fetchAll();

    // The one-line text: "Karl Mustermann, Mustermann & Söhne (Architekt)".
    static QString displayText(const QString& firstName, const QString& lastName, const QString& company,
                               const QString& type);
};
