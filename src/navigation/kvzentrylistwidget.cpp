#include "kvzentrylistwidget.h"

#include "kvzallentrytablemodel.h"
#include "kvzdocument.h"
#include "kvzpiemenu.h"
#include "kvzshellhooks.h"
#include "kvztableview.h"
#include "kzevent.h"
#include "kzeventscontroller.h"

#include <QCursor>
#include <QHeaderView>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QSignalBlocker>

namespace {
const char* const PieIcons[] = {":/KVZMainWindow/Resources/5 Baubericht/07-baubericht-nummer.ico",
                                ":/KVZMainWindow/Resources/2 Drucken/toolbar-drucken-baubericht.ico",
                                ":/KVZMainWindow/Resources/2 Drucken/toolbar-drucken-pdf.ico",
                                ":/KVZMainWindow/Resources/5 Baubericht/02-baubericht-kopieren.ico",
                                ":/KVZMainWindow/Resources/5 Baubericht/03-baubericht-löschen.ico",
                                ":/KVZMainWindow/Resources/5 Baubericht/09-baubericht-email.ico",
                                ":/KVZMainWindow/Resources/5 Baubericht/08-stammdaten-autor.ico"};
const char* const PieSlots[] = {SLOT(slotEntryAlterNumber()), SLOT(slotEntryPrint()),  SLOT(slotEntryPdf()),
                                SLOT(slotEntryCopy()),        SLOT(slotEntryDelete()), SLOT(slotEntryMail()),
                                SLOT(slotEntryChangeUID())};
const QString UserId = QStringLiteral("user_id");
const QString Number = QStringLiteral("number");
const QString Date = QStringLiteral("inspection_date");
} // namespace

KVZEntryListWidget::KVZEntryListWidget(QWidget* parent) : QWidget(parent)
{
    pieMenu = new KVZPieMenu(QString(), this, 10, 90);
    ui.setupUi(this);
    formMinimumWidth = minimumWidth();

    KVZTableView* table = ui.tableViewEntriesAll;
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setButtonBigviewVisible(false);
    table->setButtonAddVisible(false);
    table->setButtonDeleteVisible(false);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSortingEnabled(true);
    // Tab leaves the list; only the arrow keys, a click or a command choose a report.
    table->setTabKeyNavigation(false);
    table->viewport()->installEventFilter(this);
    connect(table, &KVZTableView::right_mouse_btn_signal, this, &KVZEntryListWidget::display_piemenu);

    for (int i = 0; i < 7; ++i)
        pieMenu->insertItem(QIcon(QString::fromUtf8(PieIcons[i])), this, PieSlots[i]);
    pieMenu->hide();

    KzEventsController::instance()->append(this, EVENT_TABLE_ROW_CHANGED);
}

KVZEntryListWidget::~KVZEntryListWidget()
{
    KzEventsController::instance()->remove(this);
}

void KVZEntryListWidget::slotDocumentOpened(KVZDocument* doc)
{
    if (!doc || !doc->modelEntryAll())
        return;
    modelAll = doc->modelEntryAll();
    modelAll->fetch_all();
    for (int row = 0; row < modelAll->rowCount(); ++row)
        doc->entrySetNumberText(row);
    modelAll->submit();

    KVZTableView* table = ui.tableViewEntriesAll;
    table->setModel(modelAll);
    applyColumnLayout(doc);
    const int number = modelAll->fieldIndex(Number);
    {
        // The indicator alone: the model is sorted once, here.
        const QSignalBlocker quiet(table->horizontalHeader());
        table->horizontalHeader()->setSortIndicator(number, Qt::DescendingOrder);
    }
    modelAll->sort(number, Qt::DescendingOrder);
    modelAll->fetch_all();
    table->viewport()->update();
    connect(table, &KVZTableView::beforeSorting, doc, &KVZDocument::checkForSubmit, Qt::UniqueConnection);
    connect(table->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &KVZEntryListWidget::rowChanged, Qt::UniqueConnection);
    // A reset clears the current row; the editor's report is selected again at once, before
    // a focus coming in could make the first row current and send the editor there, and once
    // more after a move the reset came in the middle of (a click in the list writing an edit).
    connect(modelAll, &QAbstractItemModel::modelReset, this, [this] {
        followEditor();
        QMetaObject::invokeMethod(this, &KVZEntryListWidget::followEditor, Qt::QueuedConnection);
    });
}

void KVZEntryListWidget::slotDocumentClosed(KVZDocument*)
{
    KVZTableView* table = ui.tableViewEntriesAll;
    if (table->selectionModel())
        disconnect(table->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                   &KVZEntryListWidget::rowChanged);
    if (modelAll)
        disconnect(modelAll, nullptr, this, nullptr);
    table->setModel(nullptr);
    modelAll = nullptr;
}

void KVZEntryListWidget::slotShowUserIds(KVZDocument* doc)
{
    if (!modelAll || !doc)
        return;
    applyColumnLayout(doc);
    ui.tableViewEntriesAll->viewport()->update();
}

// Number and date always; the author between them only while any report has one.
void KVZEntryListWidget::applyColumnLayout(KVZDocument* doc)
{
    usesIds = doc->checkDocument4UserId();
    KVZTableView* table = ui.tableViewEntriesAll;
    table->setAllColumnsHidden();
    table->setColumnHidden(UserId, !usesIds);
    table->setColumnHidden(Number, false);
    table->setColumnHidden(Date, false);
    if (usesIds)
        table->setColumnWidth(UserId, KVZTableView::COLUMNWIDTH_FIXED, UserIdWidth);
    const int numberShare = usesIds ? 60 : 50;
    table->setColumnWidth(Number, KVZTableView::COLUMNWIDTH_PERCENT, numberShare);
    table->setColumnWidth(Date, KVZTableView::COLUMNWIDTH_PERCENT, 100 - numberShare);
    floorColumns();
    table->resizeColumns();
    table->horizontalHeader()->setStretchLastSection(true);
    if (usesIds) {
        QHeaderView* header = table->horizontalHeader();
        header->moveSection(header->visualIndex(modelAll->fieldIndex(UserId)), 5);
    }
}

void KVZEntryListWidget::floorColumns()
{
    KVZTableView* table = ui.tableViewEntriesAll;
    table->floorColumnsAtHeaders();
    table->floorDateColumn(Date);
    setMinimumWidth(qMax(formMinimumWidth, table->floorWidth()));
}

void KVZEntryListWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (modelAll)
        ui.tableViewEntriesAll->resizeColumns();
}

QVariant KVZEntryListWidget::idOfRow(int row) const
{
    return modelAll ? modelAll->data(row, QStringLiteral("id"), Qt::EditRole) : QVariant();
}

bool KVZEntryListWidget::isShownReport(int row) const
{
    const QVariant id = idOfRow(row);
    return id.isValid() && id.toInt() == KVZShellHooks::callCurrentReport();
}

// Only the user's move to another report sends the editor there; a row made current
// to follow the editor (its own move, a sort) lets the calendar and the metrics follow.
void KVZEntryListWidget::rowChanged(const QModelIndex& current, const QModelIndex& previous)
{
    if (followingEditor || !current.isValid() || (previous.isValid() && current.row() == previous.row()))
        return;
    const int row = current.row();
    if (!ui.tableViewEntriesAll->isSettingCurrent() && !isShownReport(row)) {
        KzEventsController* bus = KzEventsController::instance();
        if (previous.isValid())
            bus->send_event(EVENT_SAVE_TABLE_METRICS, idOfRow(previous.row()));
        bus->send_event(EVENT_GOTO_REPORT, row);
    }
    announceDateAndMetrics(row);
}

void KVZEntryListWidget::announceDateAndMetrics(int row)
{
    announceDate(row);
    KzEventsController::instance()->send_event(EVENT_RESTORE_TABLE_METRICS, idOfRow(row));
}

void KVZEntryListWidget::announceDate(int row)
{
    if (!modelAll)
        return;
    const QDate date =
        QDate::fromString(modelAll->data(row, Date, Qt::EditRole).toString(), QStringLiteral("yyyy-MM-dd"));
    if (date.isValid())
        emit dateSelected(date);
}

void KVZEntryListWidget::followEditor()
{
    const QScopedValueRollback<bool> quiet(followingEditor, true);
    showEditorReport();
}

void KVZEntryListWidget::showEditorReport()
{
    const int id = KVZShellHooks::callCurrentReport();
    if (!modelAll || id < 0)
        return;
    const int row = modelAll->rowById(id);
    if (row < 0)
        return;
    KVZTableView* table = ui.tableViewEntriesAll;
    if (table->currentIndex().row() != row || !table->selectionModel()->isRowSelected(row, {})) {
        table->setCurrentIndex(modelAll->index(row, modelAll->fieldIndex(Number)));
        table->scrollTo(table->currentIndex());
    }
    // Also when the row stays: a delete or a new report leaves another report in it.
    announceDate(row);
}

// A right press first makes the row under the pointer current, as a click does, so
// that the pie menu's commands act on the report the editor then shows.
bool KVZEntryListWidget::eventFilter(QObject* watched, QEvent* event)
{
    KVZTableView* table = ui.tableViewEntriesAll;
    if (watched == table->viewport() && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        const QModelIndex index = table->indexAt(static_cast<QMouseEvent*>(event)->pos());
        if (index.isValid())
            table->setCurrentIndex(index);
    }
    return QWidget::eventFilter(watched, event);
}

void KVZEntryListWidget::customEvent(QEvent* event)
{
    auto* bus = dynamic_cast<KzEvent*>(event);
    if (!bus || bus->number() != EVENT_TABLE_ROW_CHANGED || !modelAll)
        return;
    // The stored flag, not its display form; a row outside the model counts as unlocked.
    if (modelAll->data(bus->argument(0).toInt(), QStringLiteral("locked"), Qt::EditRole).toBool())
        emit rowChangedToLockedEntry();
    else
        emit rowChangedToUnlockedEntry();
}

void KVZEntryListWidget::display_piemenu(const QModelIndex& index)
{
    pieRow = index.row();
    pieId = idOfRow(pieRow).isValid() ? idOfRow(pieRow).toInt() : -1;
    const bool locked = modelAll && modelAll->data(pieRow, QStringLiteral("locked"), Qt::EditRole).toBool();
    pieMenu->setItemEnabled(PieDelete, !locked);
    pieMenu->setItemEnabled(PieAlterNumber, !locked);
    pieMenu->popup(QCursor::pos());
}

// The chosen item's signal carries the row where the report the menu was opened for
// stands now, once.
void KVZEntryListWidget::emitForPieRow(void (KVZEntryListWidget::*signal)(int))
{
    const int id = pieId;
    pieRow = -1;
    pieId = -1;
    const int row = id == -1 || !modelAll ? -1 : modelAll->rowById(id);
    if (row != -1)
        emit(this->*signal)(row);
}

void KVZEntryListWidget::slotEntryAlterNumber()
{
    emitForPieRow(&KVZEntryListWidget::doEntryAllAlterNumber);
}

void KVZEntryListWidget::slotEntryPrint()
{
    emitForPieRow(&KVZEntryListWidget::doEntryAllPrint);
}

void KVZEntryListWidget::slotEntryPdf()
{
    emitForPieRow(&KVZEntryListWidget::doEntryAllPdf);
}

void KVZEntryListWidget::slotEntryCopy()
{
    emitForPieRow(&KVZEntryListWidget::doEntryAllCopy);
}

void KVZEntryListWidget::slotEntryDelete()
{
    emitForPieRow(&KVZEntryListWidget::doEntryAllDelete);
}

void KVZEntryListWidget::slotEntryMail()
{
    emitForPieRow(&KVZEntryListWidget::doEntryAllMail);
}

void KVZEntryListWidget::slotEntryChangeUID()
{
    emitForPieRow(&KVZEntryListWidget::doEntryAllChangeUID);
}

void KVZEntryListWidget::slot_entryWidget_currentRowChanged(int) {}
