#include "kvzentrylistwidget.h"

#include "kvzallentrytablemodel.h"
#include "kvzdocument.h"
#include "kvzpiemenu.h"
#include "kzevent.h"
#include "kzeventscontroller.h"

#include <QCursor>
#include <QHeaderView>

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

    KVZEntryListView* table = ui.tableViewEntriesAll;
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSortingEnabled(true);
    connect(table, &KVZEntryListView::right_mouse_btn_signal, this, &KVZEntryListWidget::display_piemenu);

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

    KVZEntryListView* table = ui.tableViewEntriesAll;
    table->setModel(modelAll);
    applyColumnLayout(doc);
    const int number = modelAll->fieldIndex(Number);
    table->horizontalHeader()->setSortIndicator(number, Qt::DescendingOrder);
    modelAll->sort(number, Qt::DescendingOrder);
    modelAll->fetch_all();
    table->viewport()->update();
    connect(table, &KVZEntryListView::beforeSorting, doc, &KVZDocument::checkForSubmit, Qt::UniqueConnection);
    connect(table->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &KVZEntryListWidget::rowChanged, Qt::UniqueConnection);
}

void KVZEntryListWidget::slotDocumentClosed(KVZDocument*)
{
    KVZEntryListView* table = ui.tableViewEntriesAll;
    if (table->selectionModel())
        disconnect(table->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                   &KVZEntryListWidget::rowChanged);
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
    KVZEntryListView* table = ui.tableViewEntriesAll;
    for (int column = 0; column < modelAll->columnCount(); ++column)
        table->setColumnHidden(column, true);
    const int userId = modelAll->fieldIndex(UserId);
    table->setColumnHidden(userId, !usesIds);
    table->setColumnHidden(modelAll->fieldIndex(Number), false);
    table->setColumnHidden(modelAll->fieldIndex(Date), false);
    resizeColumns();
    table->horizontalHeader()->setStretchLastSection(true);
    if (usesIds) {
        QHeaderView* header = table->horizontalHeader();
        header->moveSection(header->visualIndex(userId), 5);
    }
}

void KVZEntryListWidget::resizeColumns()
{
    if (!modelAll)
        return;
    KVZEntryListView* table = ui.tableViewEntriesAll;
    int left = table->viewport()->width() - 5;
    if (usesIds) {
        table->setColumnWidth(modelAll->fieldIndex(UserId), UserIdWidth);
        left -= UserIdWidth;
    }
    left = qMax(0, left);
    const int numberShare = usesIds ? 60 : 50;
    table->setColumnWidth(modelAll->fieldIndex(Number), left * numberShare / 100);
    table->setColumnWidth(modelAll->fieldIndex(Date), left * (100 - numberShare) / 100);
}

void KVZEntryListWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    resizeColumns();
}

QVariant KVZEntryListWidget::idOfRow(int row) const
{
    return modelAll ? modelAll->data(row, QStringLiteral("id"), Qt::EditRole) : QVariant();
}

void KVZEntryListWidget::rowChanged(const QModelIndex& current, const QModelIndex& previous)
{
    if (!current.isValid() || !previous.isValid())
        return;
    currentRow = current.row();
    previousRow = previous.row();
    rowChangePending = true;
    if (currentRow == previousRow)
        return;
    KzEventsController* bus = KzEventsController::instance();
    bus->send_event(EVENT_SAVE_TABLE_METRICS, idOfRow(previousRow));
    bus->send_event(EVENT_GOTO_REPORT, currentRow);
    rowChangePending = false;
    announceDateAndMetrics(currentRow);
}

void KVZEntryListWidget::announceDateAndMetrics(int row)
{
    if (modelAll) {
        const QDate date = QDate::fromString(modelAll->data(row, Date, Qt::EditRole).toString(),
                                             QStringLiteral("yyyy-MM-dd"));
        if (date.isValid())
            emit dateSelected(date);
    }
    KzEventsController::instance()->send_event(EVENT_RESTORE_TABLE_METRICS, idOfRow(row));
}

// The first click after opening: the selection model saw no previous row.
void KVZEntryListWidget::on_tableViewEntriesAll_clicked(const QModelIndex& index)
{
    if (!rowChangePending || currentRow < 0 || previousRow != -1)
        return;
    KzEventsController::instance()->send_event(EVENT_GOTO_REPORT, index.row());
    rowChangePending = false;
    announceDateAndMetrics(currentRow);
}

void KVZEntryListWidget::customEvent(QEvent* event)
{
    auto* bus = dynamic_cast<KzEvent*>(event);
    if (!bus || bus->number() != EVENT_TABLE_ROW_CHANGED)
        return;
    currentRow = bus->argument(0).toInt();
    previousRow = bus->argument(1).toInt();
    rowChangePending = true;
    if (!modelAll)
        return;
    // The stored flag, not its display form; a row outside the model counts as unlocked.
    if (modelAll->data(currentRow, QStringLiteral("locked"), Qt::EditRole).toBool())
        emit rowChangedToLockedEntry();
    else
        emit rowChangedToUnlockedEntry();
}

void KVZEntryListWidget::display_piemenu(const QModelIndex& index)
{
    pieRow = index.row();
    const bool locked = modelAll && modelAll->data(pieRow, QStringLiteral("locked"), Qt::EditRole).toBool();
    pieMenu->setItemEnabled(PieDelete, !locked);
    pieMenu->setItemEnabled(PieAlterNumber, !locked);
    pieMenu->popup(QCursor::pos());
}

// The chosen item's signal carries the row the menu was opened for, once.
void KVZEntryListWidget::emitForPieRow(void (KVZEntryListWidget::*signal)(int))
{
    const int row = pieRow;
    pieRow = -1;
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
