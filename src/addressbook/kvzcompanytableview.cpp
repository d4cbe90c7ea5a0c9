/*
 * Shows a company list in a table that refuses to edit the type cell of the rows with ids 1 to 3
 * and swallows the event that switches editors on or off, passing other events and edits to the
 * base view.
 */
#include "kvzcompanytableview.h"

#include "kvzdocument.h"
#include "kvzsqltablemodel.h"
#include "kzevent.h"

KVZCompanyTableView::KVZCompanyTableView(QWidget* parent) : KVZTableView(parent) {}

KVZCompanyTableView::~KVZCompanyTableView() = default;

bool KVZCompanyTableView::isFixedTypeCell(const QModelIndex& index) const
{
    KVZSqlTableModel* m = kvzModel();
    if (!m || !index.isValid() || index.column() != m->fieldIndex(QStringLiteral("type")))
        return false;
    // The id is read from the row's own record, so the lock follows the company when its row
    // moves.
    const int id = m->data(index.row(), QStringLiteral("id"), Qt::EditRole).toInt();
    return id >= 1 && id <= 3;
}

bool KVZCompanyTableView::edit(const QModelIndex& index, QAbstractItemView::EditTrigger trigger,
                               QEvent* event)
{
    return !isFixedTypeCell(index) && KVZTableView::edit(index, trigger, event);
}

void KVZCompanyTableView::customEvent(QEvent* event)
{
    // The company lists are edited in their own dialog, whatever the report editor allows.
    if (auto* bus = dynamic_cast<KzEvent*>(event); bus && bus->number() == EVENT_EDITORS_ENABLED)
        return;
    KVZTableView::customEvent(event);
}
