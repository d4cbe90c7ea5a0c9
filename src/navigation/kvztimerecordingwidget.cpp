/*
 * Edits the time records of one workforce row and derives their hours and totals. run() hands over
 * ids, document and model, prepare() filters the model and binds it to the table, and edits come
 * back as model signals whose slots recompute the hours of a row and the sum. OK submits the model
 * and only then collects the totals, which run() copies into the workforce row. Column widths and
 * row heights are kept in two lists that the resize handlers, the settings and the table share, so
 * the order of saving and restoring them matters.
 */
#include "kvztimerecordingwidget.h"

#include "ckzsettings.h"
#include "ckzshared.h"
#include "kvzallentrytablemodel.h"
#include "kvzbuttonrole.h"
#include "kvzdialogs.h"
#include "kvzdocument.h"
#include "kvzsqltablemodel.h"
#include "kvztextroom.h"
#include "kvzworkshift.h"

#include <QHeaderView>
#include <QLocale>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTime>

const QString KVZTimeRecordingWidget::TimeRecordingWidgetWidthKey =
    QStringLiteral("TimeRecordingWidget/width");
const QString KVZTimeRecordingWidget::TimeRecordingWidgetHeightKey =
    QStringLiteral("TimeRecordingWidget/height");
// The spelling is part of the stored key; with another one, widths saved earlier would no longer
// be found.
const QString KVZTimeRecordingWidget::TimeRecordingWidgetColumnsKey =
    QStringLiteral("TimeRecordingWidget/colums");
const QString KVZTimeRecordingWidget::TimeRecordingWidgetRowsKey = QStringLiteral("TimeRecordingWidget/rows");

namespace {
// Field names of the time records. PersonCount and PersonType also name the fields of the
// workforce row that run() writes.
const QString PersonCount = QStringLiteral("person_count");
const QString PersonType = QStringLiteral("person_type");
const QString TimeFrom = QStringLiteral("time_from");
const QString TimeTo = QStringLiteral("time_to");
const QString Breaks = QStringLiteral("breaks");
const QString Hours = QStringLiteral("hours");
} // namespace

KVZTimeRecordingWidget::KVZTimeRecordingWidget(QWidget* parent) : KVZEditingDialog(parent)
{
    // The OK button has no explicit connection below: setupUi() connects on_pushButtonOk_clicked()
    // by its name.
    ui.setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    KVZTableView* view = ui.tableViewTimeRecording;
    view->setButtonBigviewVisible(false);
    view->setButtonAddVisible(true);
    view->setButtonDeleteVisible(true);
    view->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                          QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    view->setDragEnabled(false);
    view->setAcceptDrops(false);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setDropsUntouchedRows(true);
    // Opened by a click or a key in the report's table: the keys after it wait for a cell.
    view->setTypingAwaitsChosenCell(true);
    connect(view, &KVZTableView::signalButtonAddClicked, this,
            &KVZTimeRecordingWidget::slot_addButtonClicked);
    connect(view, &KVZTableView::signalButtonDeleteClicked, this,
            &KVZTimeRecordingWidget::slot_removeButtonClicked);
    connect(view, &KVZTableView::untouchedRowTakenBack, this, [this] { modified = modifiedBeforeAdd; });
    connect(view->horizontalHeader(), &QHeaderView::sectionResized, this,
            &KVZTimeRecordingWidget::saveResizedSizes);
    connect(view->verticalHeader(), &QHeaderView::sectionCountChanged, this,
            &KVZTimeRecordingWidget::slotRowCountChanged);
    connect(ui.pushButtonCancel, &QPushButton::clicked, this, &KVZTimeRecordingWidget::reject);
    // A cell holding a text it cannot take holds OK, as a key that would write it does.
    KVZButtonRole::set(ui.pushButtonOk, QDialogButtonBox::AcceptRole);
    KVZButtonRole::set(ui.pushButtonCancel, QDialogButtonBox::RejectRole);
}

// prepare() narrowed the filter of the document's model to one workforce row. It is widened again
// to all records of the entry for whoever uses the model next, so the document must outlive the
// dialog.
KVZTimeRecordingWidget::~KVZTimeRecordingWidget()
{
    if (document && entryId != 0) {
        if (KVZSqlTableModel* times = document->modelEntryTimeRecording(entryId))
            times->setFilter(QStringLiteral("entry_id = '%1'").arg(entryId));
    }
}

int KVZTimeRecordingWidget::run(QWidget* parent, KVZDocument* document, int workforceId, int entryId)
{
    if (!document)
        return QDialog::Rejected;
    KVZTimeRecordingWidget dialog(parent);
    dialog.setWorkforceID(workforceId);
    dialog.setEntryID(entryId);
    dialog.setDocument(document);
    dialog.setModel(document->modelEntryTimeRecording(entryId));
    // prepare() runs here so that a dialog without a model is never shown; the call in exec() then
    // returns at once.
    if (!dialog.prepare() || KVZDialogs::exec(&dialog) != QDialog::Accepted)
        return QDialog::Rejected;
    KVZSqlTableModel* workforce = document->modelEntryWorkforce(entryId);
    if (!workforce || dialog.isLocked())
        return QDialog::Accepted;
    workforce->setDataById(workforceId, PersonCount, dialog.totalPersonCount(), Qt::EditRole);
    // Without a single record that has hours the field becomes NULL, which keeps "no hours known"
    // apart from a sum of 0.
    workforce->setDataById(workforceId, QStringLiteral("man_hours"),
                           dialog.totalHoursIsValid() ? QVariant(dialog.totalHours()) : QVariant(),
                           Qt::EditRole);
    workforce->setDataById(workforceId, PersonType, dialog.personTypes(), Qt::EditRole);
    return QDialog::Accepted;
}

// All setters must have been called before. The signals are connected only on the first successful
// pass; a second pass would connect them again and run each slot twice per edit.
bool KVZTimeRecordingWidget::prepare()
{
    if (prepared)
        return true;
    if (!document || !model || entryId == 0)
        return false;
    prepared = true;
    connect(model, &KVZSqlTableModel::hoursChangedByUser, this,
            &KVZTimeRecordingWidget::slotHoursChangedByUser);
    connect(model, &KVZSqlTableModel::timeRecordingTimeChangedByUser, this,
            &KVZTimeRecordingWidget::slotUpdateHours);
    connect(model, &KVZSqlTableModel::calculateHours4TimeRecording, this,
            &KVZTimeRecordingWidget::slotCalculateTotalHours);

    KVZTableView* view = ui.tableViewTimeRecording;
    view->setModel(model);
    model->setFilter(QStringLiteral("entry_id='%1' AND workforce_id='%2'").arg(entryId).arg(workforceId));
    // A Qt SQL model may report only the rows fetched so far, and the sums loop up to rowCount().
    model->fetch_all();
    view->setDragEnabled(true);
    view->setAcceptDrops(true);
    view->setDropIndicatorShown(true);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);

    view->setAllColumnsHidden();
    for (const QString& column : {PersonCount, PersonType, TimeFrom, TimeTo, Breaks, Hours})
        view->setColumnHidden(column, false);

    // Binding the model can already have filled the lists through sectionResized, so they start
    // empty before the stored sizes are read.
    columnWidths.clear();
    rowHeights.clear();
    if (!sizes_from_settings()) {
        view->setColumnWidth(PersonCount, KVZTableView::COLUMNWIDTH_FIXED, 50);
        view->setColumnWidth(PersonType, KVZTableView::COLUMNWIDTH_PERCENT, 100);
        for (const QString& column : {TimeFrom, TimeTo, Breaks, Hours})
            view->setColumnWidth(column, KVZTableView::COLUMNWIDTH_FIXED, 70);
        // The percentage column depends on the final width of the table, so these widths are
        // worked out in showEvent().
        resizeColumnsPending = true;
    }
    // No column narrower than its header or its persons, the dialog wide enough for them all.
    view->floorColumnsAtHeaders();
    view->floorColumnAtValues(PersonType);
    view->setMinimumWidth(view->floorWidth());
    KVZTextRoom::fitTexts(this);
    widenToNote();

    view->setSortingEnabled(false);
    // Connected late, so that changes signalled while the table is being set up do not mark the
    // dialog as modified.
    connect(model, &QAbstractItemModel::dataChanged, this, &KVZTimeRecordingWidget::dataChangedHandler);
    ui.totalHours->setReadOnly(true);
    calculateTotalHours();

    KVZAllEntryTableModel* all = document->modelEntryAll();
    locked = all && all->dataById(entryId, QStringLiteral("locked"), Qt::EditRole).toInt() == 1;
    if (locked) {
        view->disable_editors(false);
        // With nothing to discard, OK alone remains, and for a locked report it closes without
        // submitting.
        ui.pushButtonCancel->hide();
    }
    return true;
}

// Only ever widens. With margins of 11 on each side and a note of 420 the dialog needs 442: at a
// width of 400 it grows to that, at 600 it stays.
void KVZTimeRecordingWidget::widenToNote()
{
    KVZTableView* view = ui.tableViewTimeRecording;
    const QMargins margins = layout()->contentsMargins();
    const int needed = margins.left() + view->noteWidth(view->chooseCellNote()) + margins.right();
    if (width() < needed)
        resize(needed, height());
}

int KVZTimeRecordingWidget::exec()
{
    if (!prepare())
        return QDialog::Rejected;
    return QDialog::exec();
}

// Both checks count: an empty time field can come as a valid QVariant that holds a null QTime.
bool KVZTimeRecordingWidget::hasValidTime(int row, const QString& column) const
{
    const QVariant value = model->data(row, column, Qt::EditRole);
    return value.isValid() && value.toTime().isValid();
}

// Hours are persons times the span less the breaks, with the span in seconds and the breaks in
// minutes. Three persons, a span of 32400 seconds and 30 minutes of breaks give 3 * (9 - 0.5) =
// 25.5. If the persons or one of the times is missing, the hours are emptied rather than set to 0.
void KVZTimeRecordingWidget::calculateHours(const QModelIndex& index)
{
    if (!index.isValid() || !model)
        return;
    const int row = index.row();
    const QVariant persons = model->data(row, PersonCount, Qt::EditRole);
    const QVariant from = model->data(row, TimeFrom, Qt::EditRole);
    const QVariant to = model->data(row, TimeTo, Qt::EditRole);
    if (!persons.isValid() || !from.isValid() || !to.isValid() || !from.toTime().isValid() ||
        !to.toTime().isValid()) {
        model->setData(row, Hours, QVariant());
        calculateTotalHours();
        return;
    }
    // Breaks that reach the span (an older diary's) give no hours rather than fewer than none,
    // and the breaks cell says why.
    const KVZWorkShift shift = KVZWorkShift::ofRecord(index);
    const QVariant hours =
        shift.breaksFit() ? QVariant(persons.toInt() * (shift.spanSeconds() / 3600.0 - shift.breaks / 60.0))
                          : QVariant();
    // This write raises dataChanged again, but for the hours column, which dataChangedHandler()
    // does not recompute, so there is no loop.
    model->setData(row, Hours, hours);
    calculateTotalHours();
    if (!shift.breaksFit())
        ui.tableViewTimeRecording->showNote(
            shift.refusal() + QLatin1Char(' ') +
                tr("Bis dahin hat die Zeile keine Mannstunden und zählt nicht zur Gesamtsumme."),
            model->index(row, model->fieldIndex(Breaks)));
}

// Rows without hours are skipped, not counted as 0: 25.5, empty and 8 give 33.5. If no row has
// hours, the field is cleared and sumHours keeps its former value, so totalHoursIsValid() must be
// asked before totalHours() is used.
void KVZTimeRecordingWidget::calculateTotalHours()
{
    sumHoursValid = false;
    if (!model)
        return;
    model->fetch_all();
    double sum = 0;
    int counted = 0;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QVariant hours = model->data(row, Hours, Qt::EditRole);
        if (hours.isNull())
            continue;
        sum += hours.toDouble();
        ++counted;
    }
    if (counted == 0) {
        ui.totalHours->clear();
        return;
    }
    ui.totalHours->setText(QLocale().toString(sum, 'f', 2));
    sumHours = sum;
    sumHoursValid = true;
}

// Fetches no rows itself; on OK it runs after calculateTotalHours(), which has fetched them all.
int KVZTimeRecordingWidget::calculateTotalPersonCount() const
{
    int sum = 0;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QVariant persons = model->data(row, PersonCount, Qt::EditRole);
        if (persons.isValid())
            sum += persons.toInt();
    }
    return sum;
}

// Joins the distinct types in the order of their rows: "Maurer", "Polier", "Maurer" become
// "Maurer, Polier". The comparison heeds case, so "maurer" would be listed as a further type.
void KVZTimeRecordingWidget::unitePersonTypes()
{
    QStringList types;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QString type = model->data(row, PersonType, Qt::EditRole).toString();
        if (!type.isEmpty() && !types.contains(type, Qt::CaseSensitive))
            types << type;
    }
    // The column takes no NULL: no type at all is an empty text.
    unitedPersonTypes = types.isEmpty() ? QString(QLatin1String("")) : types.join(QStringLiteral(", "));
}

// Any change marks the dialog as modified, including the values written by the slots here. Only a
// change of a single person count recomputes the hours; edited times and breaks arrive through
// slotUpdateHours().
void KVZTimeRecordingWidget::dataChangedHandler(const QModelIndex& topLeft, const QModelIndex& bottomRight)
{
    modified = true;
    if (topLeft == bottomRight && model && model->fieldIndex(PersonCount) == topLeft.column())
        calculateHours(topLeft);
}

void KVZTimeRecordingWidget::slotUpdateHours(const QModelIndex& index, bool cleared)
{
    if (!model)
        return;
    modified = true;
    const QString column = model->record().fieldName(index.column());
    // fieldName() gives an empty name for a column outside the record.
    if (column.isEmpty())
        return;
    const int row = index.row();
    const bool fromOk = hasValidTime(row, TimeFrom);
    const bool toOk = hasValidTime(row, TimeTo);
    if (!cleared) {
        const bool timeColumn = column == TimeFrom || column == TimeTo || column == Breaks;
        // While the start is entered and the end is still missing, the hours stay as they are; the
        // entry that completes the pair triggers the calculation.
        if (model->data(row, PersonCount, Qt::EditRole).isValid() && fromOk && toOk && timeColumn)
            calculateHours(index);
    } else if ((column == TimeFrom && toOk) || (column == TimeTo && fromOk)) {
        model->setData(row, Hours, QVariant());
        calculateTotalHours();
    }
}

// Hours typed by hand replace the calculation: times and breaks are emptied, since they would no
// longer explain the figure. Their columns do not start a new calculation in dataChangedHandler(),
// so the typed value stays.
void KVZTimeRecordingWidget::slotHoursChangedByUser(const QModelIndex& index)
{
    if (!model)
        return;
    const int row = index.row();
    for (const QString& column : {TimeFrom, TimeTo, Breaks})
        model->setData(row, column, QVariant());
    calculateTotalHours();
}

void KVZTimeRecordingWidget::slotCalculateTotalHours()
{
    calculateTotalHours();
}

void KVZTimeRecordingWidget::slot_addButtonClicked()
{
    if (locked)
        return;
    // Taken before the row is appended, because appending may itself signal changes. If the row is
    // taken back untouched, the dialog returns to this state and does not count as modified on its
    // account.
    modifiedBeforeAdd = modified;
    if (document)
        document->appendEntryTimeRecording(entryId, workforceId);
    modified = true;
}

void KVZTimeRecordingWidget::slot_removeButtonClicked()
{
    modified = true;
    calculateTotalHours();
}

void KVZTimeRecordingWidget::setNormalState()
{
    setWindowState(windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
}

// The order matters: sizes are stored, the open cell is committed, an untouched row is dropped,
// the model is submitted, and the totals are collected last. run() reads those totals after the
// dialog has closed.
void KVZTimeRecordingWidget::on_pushButtonOk_clicked()
{
    // A minimized or maximized state is left before the width and height go into the settings.
    setNormalState();
    sizes_to_settings();
    // Taking the focus from a cell editor makes Qt's item delegate commit its text, so the value
    // being typed reaches the model before submitAll().
    ui.pushButtonOk->setFocus();
    if (!model)
        return;
    if (locked) {
        accept();
        return;
    }
    // A row added for typing that got none is not written.
    ui.tableViewTimeRecording->dropUntouchedRow();
    // A refused write keeps the dialog open with the edits, so that nothing is lost
    // and the caller writes no totals.
    if (!model->submitAll()) {
        CKzShared::check_sql_error(model->lastError(), QStringLiteral("KVZTimeRecordingWidget"),
                                   QStringLiteral("on_pushButtonOk_clicked"), __LINE__);
        return;
    }
    calculateTotalHours();
    sumPersonCount = calculateTotalPersonCount();
    unitePersonTypes();
    accept();
}

void KVZTimeRecordingWidget::dropChanges()
{
    setNormalState();
    if (model)
        model->revertAll();
    // Detached from the view, the model can later be refiltered by the destructor without the
    // table following; the size methods check for a missing model for this reason.
    ui.tableViewTimeRecording->setModel(nullptr);
}

// Entries are indexed by model column, hidden ones included, for which Qt reports a width of 0. An
// empty table leaves the former row heights in place instead of wiping them.
void KVZTimeRecordingWidget::save_current_sizes()
{
    KVZTableView* view = ui.tableViewTimeRecording;
    if (!view->model())
        return;
    const int columns = view->model()->columnCount();
    if (columns > 0) {
        columnWidths.clear();
        for (int i = 0; i < columns; ++i)
            columnWidths << view->columnWidth(i);
    }
    const int rows = view->model()->rowCount();
    if (rows > 0) {
        rowHeights.clear();
        for (int i = 0; i < rows; ++i)
            rowHeights << view->rowHeight(i);
    }
}

void KVZTimeRecordingWidget::restore_current_sizes()
{
    KVZTableView* view = ui.tableViewTimeRecording;
    if (!view->model())
        return;
    // Without the blocker, the first setColumnWidth() would reach save_current_sizes() through
    // sectionResized and overwrite the list still being read, losing the widths of the later
    // columns.
    const QSignalBlocker blocker(view->horizontalHeader());
    // The stored list may be longer or shorter than the model: with 10 widths for 12 columns, the
    // first 10 are set and the last two keep theirs.
    const int columns = qMin(view->model()->columnCount(), columnWidths.size());
    for (int i = 0; i < columns; ++i)
        view->setColumnWidth(i, columnWidths.at(i));
    const int rows = qMin(view->model()->rowCount(), rowHeights.size());
    for (int i = 0; i < rows; ++i)
        view->setRowHeight(i, rowHeights.at(i));
}

// True only when all four values were stored; otherwise prepare() sets default widths. A partial
// set is still used: widths and heights of the table as one pair, the dialog's size as another.
bool KVZTimeRecordingWidget::sizes_from_settings()
{
    CKzSettings settings;
    QVariant columns, rows, width, height;
    const bool hasColumns = settings.read(TimeRecordingWidgetColumnsKey, columns);
    const bool hasRows = settings.read(TimeRecordingWidgetRowsKey, rows);
    const bool hasWidth = settings.read(TimeRecordingWidgetWidthKey, width);
    const bool hasHeight = settings.read(TimeRecordingWidgetHeightKey, height);
    if (hasColumns)
        columnWidths = CKzShared::strlist2intlist(columns.toStringList());
    if (hasRows)
        rowHeights = CKzShared::strlist2intlist(rows.toStringList());
    if (hasColumns && hasRows)
        restore_current_sizes();
    if (hasWidth && hasHeight) {
        resize(width.toInt(), height.toInt());
        widenToNote();
    }
    return hasColumns && hasRows && hasWidth && hasHeight;
}

void KVZTimeRecordingWidget::sizes_to_settings()
{
    save_current_sizes();
    CKzSettings settings;
    settings.save(TimeRecordingWidgetColumnsKey, CKzShared::intlist2strlist(columnWidths));
    settings.save(TimeRecordingWidgetRowsKey, CKzShared::intlist2strlist(rowHeights));
    settings.save(TimeRecordingWidgetWidthKey, width());
    settings.save(TimeRecordingWidgetHeightKey, height());
}

// Spreads the visible columns over the table, weighted by their last known widths. Runs on
// showing, on every resize of the dialog and when the first row appears.
void KVZTimeRecordingWidget::resizeTable()
{
    KVZTableView* view = ui.tableViewTimeRecording;
    if (!view->model())
        return;
    view->horizontalHeader()->setStretchLastSection(false);
    if (columnWidths.isEmpty())
        save_current_sizes();
    // The columns keep their proportions across the table's width.
    QMap<int, int> weights;
    const int n = qMin(view->model()->columnCount(), columnWidths.size());
    for (int i = 0; i < n; ++i) {
        if (!view->isColumnHidden(i))
            weights.insert(i, columnWidths.at(i));
    }
    if (weights.isEmpty())
        return;
    // What is left for the columns: a view of 600 with a scroll bar of 17 and a row header of 30
    // leaves 551.
    const int tableWidth =
        view->width() - view->verticalScrollBar()->width() - view->verticalHeader()->width() - 2;
    view->spreadColumns(weights, tableWidth);
    // The widths now shown become the weights for the next resize.
    save_current_sizes();
}

void KVZTimeRecordingWidget::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (resizeColumnsPending) {
        ui.tableViewTimeRecording->resizeColumns();
        resizeColumnsPending = false;
    }
    // Applied again because the layout may have changed the sizes since prepare(); the result is
    // not needed, as the defaults have been set by now.
    sizes_from_settings();
    resizeTable();
}

void KVZTimeRecordingWidget::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    resizeTable();
}

void KVZTimeRecordingWidget::saveResizedSizes(int, int, int)
{
    // The header can report resized sections before a model is set; there is nothing worth keeping
    // then.
    if (model)
        save_current_sizes();
}

void KVZTimeRecordingWidget::slotRowCountChanged(int oldCount, int newCount)
{
    // Only the step from an empty table to its first row matters: the row header, whose width
    // resizeTable() subtracts, can change with it.
    if (oldCount == 0 && newCount == 1) {
        ui.tableViewTimeRecording->viewport()->update();
        resizeTable();
    }
}

void KVZTimeRecordingWidget::update_header()
{
    if (!model)
        return;
    // Submitting can reload the model and reset the sizes of the table, so they are taken before
    // and put back after.
    save_current_sizes();
    model->submitAll();
    restore_current_sizes();
}
