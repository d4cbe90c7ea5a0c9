/*
 * Keeps a table's current row in step with the event bus and holds on to the current record
 * through a sort. A row change is sent out as an event, and an incoming event makes its row
 * current. Both the incoming path and the sort raise settingCurrent around their own selection, so
 * currentChanged does not announce those moves.
 */
#include "kvzentrylistview.h"

#include "kvzsqltablemodel.h"
#include "kzevent.h"
#include "kzeventscontroller.h"

#include <QHeaderView>
#include <QMouseEvent>

KVZEntryListView::KVZEntryListView(QWidget* parent) : QTableView(parent)
{
    KzEventsController::instance()->append(this, EVENT_CURRENT_REPORT_ROW);
}

KVZEntryListView::~KVZEntryListView()
{
    KzEventsController::instance()->remove(this);
}

void KVZEntryListView::setSortingEnabled(bool enable)
{
    horizontalHeader()->setSortIndicatorShown(enable);
    horizontalHeader()->setSectionsClickable(enable);
    // Drops an earlier connection first; enabling twice would otherwise sort twice per click.
    disconnect(horizontalHeader(), &QHeaderView::sectionClicked, this, nullptr);
    if (enable)
        connect(horizontalHeader(), &QHeaderView::sectionClicked, this,
                static_cast<void (KVZEntryListView::*)(int)>(&KVZEntryListView::sortByColumn));
}

void KVZEntryListView::sortByColumn(int column)
{
    emit beforeSorting();
    auto* table = qobject_cast<KVZSqlTableModel*>(model());
    if (!table)
        return;
    // Sorting moves rows, so the record is remembered by its id, with -1 for no current row, and
    // looked up again afterwards.
    const int id = currentIndex().isValid()
                       ? table->data(currentIndex().row(), QStringLiteral("id"), Qt::EditRole).toInt()
                       : -1;
    table->sort(column, horizontalHeader()->sortIndicatorOrder());
    table->fetch_all();
    const int row = id < 0 ? -1 : table->rowById(id);
    if (row >= 0) {
        settingCurrent = true;
        setCurrentIndex(table->index(row, currentIndex().isValid() ? currentIndex().column() : 0));
        selectRow(row);
        settingCurrent = false;
    }
}

void KVZEntryListView::mousePressEvent(QMouseEvent* event)
{
    // The base class never sees a right press, so the signal carries the index that was already
    // current, not the cell under the pointer.
    if (event->button() == Qt::RightButton) {
        if (currentIndex().isValid())
            emit right_mouse_btn_signal(currentIndex());
        return;
    }
    QTableView::mousePressEvent(event);
}

void KVZEntryListView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    if (!settingCurrent)
        KzEventsController::instance()->send_event(EVENT_TABLE_ROW_CHANGED, current.row(), previous.row());
}

void KVZEntryListView::customEvent(QEvent* event)
{
    auto* bus = dynamic_cast<KzEvent*>(event);
    if (!bus || bus->number() != EVENT_CURRENT_REPORT_ROW || !model())
        return;
    const int row = bus->argument(0).toInt();
    if (row < 0 || row >= model()->rowCount())
        return;
    settingCurrent = true;
    // The previous blocking state is put back afterwards, so a model that was already blocked
    // stays so.
    const bool blocked = model()->blockSignals(true);
    // Column 4, or the last one in a narrower model: three columns give 2.
    setCurrentIndex(model()->index(row, qMin(4, model()->columnCount() - 1)));
    selectRow(row);
    model()->blockSignals(blocked);
    settingCurrent = false;
    scrollTo(currentIndex());
}
