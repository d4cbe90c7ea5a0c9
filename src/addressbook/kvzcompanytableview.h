#pragma once

#include "kvztableview.h"

// The table of one company list in the project data dialog: the type of the three
// standard companies (ids 1 to 3) cannot be edited, and the table stays editable
// when the report editor switches all editors off.
class KVZCompanyTableView : public KVZTableView
{
    Q_OBJECT
public:
    explicit KVZCompanyTableView(QWidget* parent = nullptr);
    ~KVZCompanyTableView() override;

    // Whether the cell belongs to the type of a standard company.
    bool isFixedTypeCell(const QModelIndex& index) const;

protected:
    void customEvent(QEvent* event) override;
    bool edit(const QModelIndex& index, QAbstractItemView::EditTrigger trigger, QEvent* event) override;
};
