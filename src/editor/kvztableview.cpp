/*
 * Shows a report table with buttons for enlarging, adding and removing in its scroll bar, and lets
 * the user start rows by typing or clicking. The view adds no record itself: addRowForUser()
 * commits the open editor, drops an untouched row, notes the record ids, emits
 * signalButtonAddClicked and looks for an id that is new. That row stays provisional and is taken
 * back if the user leaves it without an entry. settingCurrent marks moves made by the program, for
 * which currentChanged() stays silent. Column layout waits for the first paint, and the event bus
 * delivers row, editor and layout requests through customEvent().
 */
#include "kvztableview.h"

#include "kvzdialogs.h"
#include "kvzdocument.h"
#include "kvzentrywidget.h"
#include "kvzfocusframe.h"
#include "kvzitemdelegate.h"
#include "kvzshellhooks.h"
#include "kvzsqltablemodel.h"
#include "kvztableviewdialog.h"
#include "kvztypedkeys.h"
#include "kzevent.h"
#include "kzeventscontroller.h"

#include <QAbstractProxyModel>
#include <QApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>
#include <QToolTip>

#include <optional>

namespace {
const QString IconPath = QStringLiteral(":/KVZMainWindow/Resources/");

// Tells the five photo tables by the model's tableId; awaitsFirstRow() shows no hint for them.
bool isPhotoKind(int kind)
{
    return kind == KVZSqlTableModel::TablePhotosProgress ||
           kind == KVZSqlTableModel::TablePhotosDeficiencies ||
           kind == KVZSqlTableModel::TablePhotosObstructions ||
           kind == KVZSqlTableModel::TablePhotosConstructionMeasures ||
           kind == KVZSqlTableModel::TablePhotosConstructionMaterials;
}
} // namespace

// Sets up the buttons, the headers, the bus and two labels over the cells: msgLabel, the hint in
// an empty table, and note, a short message that is hidden until needed.
KVZTableView::KVZTableView(QWidget* parent) : QTableView(parent)
{
    horizontalHeader()->setSortIndicatorShown(false);

    // Made in the order they stand, which Tab follows after the cells.
    buttonBigview = makeButton(QStringLiteral("icon-tableview-zoom1.png"), tr("Tabelle vergrößern"));
    buttonAdd = makeButton(QStringLiteral("icon-tableview-plus.png"), tr("Eintrag hinzufügen"));
    buttonDelete = makeButton(QStringLiteral("icon-tableview-minus.png"), tr("Eintrag entfernen"));
    // Each widget added goes above the earlier ones: enlarge, add, remove, scroll bar.
    for (QToolButton* button : {buttonDelete, buttonAdd, buttonBigview})
        addScrollBarWidget(button, Qt::AlignTop);
    connect(buttonAdd, &QToolButton::clicked, this, [this] { addRowForUser(); });
    // The filter lets the view see the press before the button does, see eventFilter().
    buttonAdd->installEventFilter(this);
    connect(buttonDelete, &QToolButton::clicked, this, &KVZTableView::slotButtonDeleteClicked);
    connect(buttonBigview, &QToolButton::clicked, this, &KVZTableView::slotButtonBigviewClicked);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The buttons sit beside the scroll bar and Qt shows them only together with it, so it must
    // not disappear when all rows fit.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setCascadingSectionResizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::AllEditTriggers);
    verticalHeader()->setMinimumSectionSize(17);
    verticalHeader()->setDefaultSectionSize(17);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // QTableView's rowCountChanged() is not virtual, so this connection is what calls the version
    // of this class.
    connect(verticalHeader(), &QHeaderView::sectionCountChanged, this, &KVZTableView::rowCountChanged);

    KzEventsController* bus = KzEventsController::instance();
    // These are the numbers customEvent() handles; the destructor takes the view off the bus
    // again.
    for (int number : {EVENT_CURRENT_REPORT_ROW, EVENT_EDITORS_ENABLED, EVENT_SAVE_TABLE_METRICS,
                       EVENT_RESTORE_TABLE_METRICS})
        bus->append(this, number);

    setDefaultDropAction(Qt::MoveAction);

    msgLabel = new QLabel(tr("Doppelklick für neue Zeile"), this);
    msgLabel->setAlignment(Qt::AlignCenter);
    msgLabel->resize(size());
    msgLabel->setWordWrap(true);
    // The label lies over the view, so a double click in an empty table reaches the label first.
    msgLabel->installEventFilter(this);
    msgLabel->setMargin(20);
    msgLabel->setStyleSheet(QStringLiteral("QLabel {color:rgb(154,152,150);}"));
    connect(this, &KVZTableView::signalButtonAddClicked, this, &KVZTableView::slotHideMsgLabel);
    connect(qApp, &QApplication::focusChanged, this, &KVZTableView::focusMoved);

    note = new QLabel(this);
    note->setObjectName(QStringLiteral("tableNote"));
    // Clicks go through the note to the cells below it.
    note->setAttribute(Qt::WA_TransparentForMouseEvents);
    note->setFocusPolicy(Qt::NoFocus);
    note->setPalette(QToolTip::palette());
    note->setAutoFillBackground(true);
    note->setFrameShape(QFrame::Box);
    note->setMargin(2);
    note->setIndent(0);
    note->setWordWrap(true);
    note->hide();
    // The note stays where it was put while the rows move, so scrolling hides it.
    for (QScrollBar* bar : {verticalScrollBar(), horizontalScrollBar()})
        connect(bar, &QScrollBar::valueChanged, this, &KVZTableView::hideNote);
}

KVZTableView::~KVZTableView()
{
    KzEventsController::instance()->remove(this);
    // The focus leaves the view's widgets as they go, after its own members.
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
}

QToolButton* KVZTableView::makeButton(const QString& icon, const QString& toolTip)
{
    auto* button = new QToolButton(this);
    button->setIconSize(QSize(10, 10));
    button->setIcon(QIcon(IconPath + icon));
    button->setToolTip(toolTip);
    button->show();
    return button;
}

// Finds the table model directly or behind one proxy. Another model, no model or a proxy on a
// proxy gives null, which callers must expect.
KVZSqlTableModel* KVZTableView::kvzModel() const
{
    if (auto* direct = qobject_cast<KVZSqlTableModel*>(model()))
        return direct;
    if (auto* proxy = qobject_cast<QAbstractProxyModel*>(model()))
        return qobject_cast<KVZSqlTableModel*>(proxy->sourceModel());
    return nullptr;
}

bool KVZTableView::addsRows() const
{
    // isHidden() tells whether the button itself was hidden. isVisible() would also be false while
    // the view stands on a page that is not shown.
    return buttonAdd->isEnabled() && !buttonAdd->isHidden();
}

void KVZTableView::setButtonAddVisible(bool visible)
{
    buttonAdd->setVisible(visible);
}

void KVZTableView::setButtonDeleteVisible(bool visible)
{
    buttonDelete->setVisible(visible);
}

void KVZTableView::setButtonBigviewVisible(bool visible)
{
    buttonBigview->setVisible(visible);
}

// Gives -1 for an unknown field as well as for a view without a table model.
int KVZTableView::getColumnIndex(const char* name) const
{
    KVZSqlTableModel* m = kvzModel();
    return m ? m->fieldIndex(QString::fromLatin1(name)) : -1;
}

void KVZTableView::setAllColumnsHidden()
{
    if (!model())
        return;
    for (int c = 0; c < model()->columnCount(); ++c)
        QTableView::setColumnHidden(c, true);
}

void KVZTableView::setColumnHidden(const QString& name, bool hide)
{
    KVZSqlTableModel* m = kvzModel();
    if (!m)
        return;
    const int column = m->fieldIndex(name);
    if (column >= 0)
        QTableView::setColumnHidden(column, hide);
}

void KVZTableView::set_sort_order(int column, Qt::SortOrder order)
{
    horizontalHeader()->setSortIndicator(column, order);
}

void KVZTableView::setModel(QAbstractItemModel* newModel)
{
    // Both are fetched before the base class replaces the selection model and the new delegate is
    // set.
    QItemSelectionModel* oldSelection = selectionModel();
    QAbstractItemDelegate* oldDelegate = itemDelegate();
    newRow.clear();
    hideNote();
    QTableView::setModel(newModel);
    // The delegate is made after the model is in place, because findRegisterIndex() reads the
    // model's table name.
    if (KVZSqlTableModel* m = kvzModel())
        setItemDelegate(KVZItemDelegate::forModel(m, this, findRegisterIndex(), false));
    // QTableView leaves the old selection model to its user. One with another parent stays, such
    // as the one the enlarged view borrows from the table it was opened from.
    if (oldSelection && oldSelection != selectionModel() && oldSelection->parent() == this)
        delete oldSelection;
    // Deleted later, as the cell editors it made are: they may reach it until then.
    if (oldDelegate && oldDelegate != itemDelegate() && oldDelegate->parent() == this)
        oldDelegate->deleteLater();
    // The stored widths belong to the columns of the former model.
    columnWidths.clear();
}

// The number of the report editor's tab that holds the view (1 for the time recording);
// -1 for a view elsewhere, whose lists belong to no page.
int KVZTableView::findRegisterIndex() const
{
    // Needs a table model; setModel() checks for one before it calls this.
    if (kvzModel()->tableName() == QLatin1String("entry_time_recording"))
        return 1;
    const QWidget* page = nullptr;
    const QWidget* previous = this;
    // Walks up to the nearest tab widget and remembers the child through which it passed the last
    // stacked widget. The tab widget keeps its pages in a stack of its own, so that child is the
    // page, even when the page holds further stacks.
    for (const QWidget* w = parentWidget(); w; previous = w, w = w->parentWidget()) {
        if (qobject_cast<const QStackedWidget*>(w))
            page = previous;
        if (auto* tabs = qobject_cast<const QTabWidget*>(w))
            return qobject_cast<const KVZEntryWidget*>(tabs->parentWidget())
                       ? tabs->indexOf(const_cast<QWidget*>(page))
                       : -1;
    }
    return -1;
}

void KVZTableView::set_current_row(int row)
{
    if (model()) {
        // The cell is always taken from column 4. A row out of range or a model with fewer columns
        // gives an invalid index, and the current cell stays.
        const QModelIndex index = model()->index(row, 4);
        if (index.isValid()) {
            // With this set, currentChanged() returns before the base class and the bus: no editor
            // opens or closes and no row change is reported.
            settingCurrent = true;
            KVZSqlTableModel* m = kvzModel();
            if (m)
                m->block_on();
            setCurrentIndex(index);
            selectRow(row);
            scrollTo(index, QAbstractItemView::EnsureVisible);
            if (m)
                m->block_off();
            settingCurrent = false;
        }
    }
    // A view out of sight (another page, a closed dialog) would hold a focus nobody sees.
    if (isVisible())
        setFocus(Qt::OtherFocusReason);
}

void KVZTableView::setCurrentQuietly(const QModelIndex& cell)
{
    // Puts back the former value instead of false, so it also works inside a caller that has set
    // the flag already.
    const QScopedValueRollback<bool> quiet(settingCurrent, true);
    setCurrentIndex(cell);
}

void KVZTableView::reopenEditor(const QModelIndex& cell)
{
    const QScopedValueRollback<bool> reopening(reopeningEditor, true);
    // Filled with what the cell holds, which a date editor takes for a change of the diary.
    const bool modified = doc_modified;
    edit(cell);
    KVZDocument::setModified(modified);
}

// Despite its name, true enables: the argument goes unchanged to the buttons and to the delegate.
// addsRows() follows from it, as it asks whether the add button is enabled.
void KVZTableView::disable_editors(bool enable)
{
    for (QToolButton* button : {buttonAdd, buttonDelete, buttonBigview})
        button->setEnabled(enable);
    if (!model())
        return;
    if (auto* delegate = qobject_cast<KVZItemDelegate*>(itemDelegate()))
        delegate->setEditable(enable);
}

void KVZTableView::slotSetItemFocus(int row, int column)
{
    if (!model())
        return;
    const QModelIndex index = model()->index(row, column);
    if (!index.isValid())
        return;
    settingCurrent = true;
    KVZSqlTableModel* m = kvzModel();
    if (m)
        m->block_on();
    // Makes column 4 of the row current; the column given to this slot is used for scrolling
    // alone.
    set_current_row(row);
    settingCurrent = true; // set_current_row clears it
    scrollTo(index, QAbstractItemView::PositionAtCenter);
    if (m)
        m->block_off();
    settingCurrent = false;
    setFocus(Qt::OtherFocusReason);
}

// Passes on the add signal of the enlarged view, which has already prepared the new row itself.
// The button of this view calls addRowForUser() instead.
void KVZTableView::slotButtonAddClicked()
{
    emit signalButtonAddClicked();
}

// Returns whether a row came. The listeners of signalButtonAddClicked must add the record before
// the emit returns, since the search for it follows at once.
bool KVZTableView::addRowForUser(QKeyEvent* typed)
{
    // The key that starts the row goes into it before those typed on through a box the row brings.
    std::optional<KVZTypedKeys::Wait> firstKeyFirst;
    // Held until the function returns, so it covers the opening of the editor as well.
    if (typed)
        firstKeyFirst.emplace();
    // A gesture that gives no row leaves the user where they were.
    const QPointer<QWidget> before = QApplication::focusWidget();
    // What was typed is written first; otherwise the row it belongs to could still look untouched
    // and be dropped.
    commitOpenEditor();
    // A second gesture on a row left as it came gives no second row.
    dropUntouchedRow();
    const QSet<int> earlier = recordIds();
    const bool diaryWasModified = doc_modified;
    // The name typed on through a box that comes with the row is the row's: a click on the add
    // button leaves the focus where it was.
    setFocus(Qt::OtherFocusReason);
    emit signalButtonAddClicked();
    const int row = rowOfNewRecord(earlier);
    if (row < 0) {
        // The widget may have been deleted, hidden or disabled by the listeners, so it is checked
        // before it gets the focus back.
        if (before && before != this && before->isVisible() && before->isEnabled())
            before->setFocus(Qt::OtherFocusReason);
        return false;
    }
    // Passes on how the diary stood before the row was added, as adding a record may itself mark
    // it as modified.
    startProvisionalRow(row, diaryWasModified);
    awaitingChosenCell = false;
    editFirstCell(row, typed);
    return true;
}

void KVZTableView::commitOpenEditor()
{
    if (state() != EditingState)
        return;
    if (QWidget* editor = indexWidget(currentIndex())) {
        // The commit comes before the close, which would discard the text. NoHint keeps the view
        // from opening another editor.
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

int KVZTableView::recordIdOfRow(int row) const
{
    KVZSqlTableModel* records = kvzModel();
    const int idColumn = records ? records->fieldIndex(QStringLiteral("id")) : -1;
    // Without an id column the answer is 0.
    if (idColumn < 0)
        return 0;
    // The row counts in the view's order; behind a proxy it is mapped to the row of the table
    // model, where the id is read.
    int recordRow = row;
    if (auto* proxy = qobject_cast<QAbstractProxyModel*>(model()))
        recordRow = proxy->mapToSource(proxy->index(row, 0)).row();
    return records->index(recordRow, idColumn).data(Qt::EditRole).toInt();
}

QSet<int> KVZTableView::recordIds() const
{
    QSet<int> ids;
    // The model may hold just the first part of its records. Fetching the rest keeps later loaded
    // rows from being taken for new ones.
    if (KVZSqlTableModel* records = kvzModel())
        records->fetch_all();
    const int rows = model() ? model()->rowCount() : 0;
    for (int row = 0; row < rows; ++row)
        ids.insert(recordIdOfRow(row));
    return ids;
}

// With the ids 3, 5 and 8 noted before and 3, 9, 5 and 8 found now, the result is row 1, wherever
// the sorting put the record. Without a new id it is -1.
int KVZTableView::rowOfNewRecord(const QSet<int>& earlier) const
{
    const int rows = model() ? model()->rowCount() : 0;
    for (int row = 0; row < rows; ++row) {
        if (!earlier.contains(recordIdOfRow(row)))
            return row;
    }
    return -1;
}

// The cells are tried in the order the columns are shown; a cell whose delegate gives
// no editor is passed over.
void KVZTableView::editFirstCell(int row, QKeyEvent* typed)
{
    const QHeaderView* header = horizontalHeader();
    for (int visual = 0; visual < header->count(); ++visual) {
        // The visual position is turned into the model's column, since the user may have moved
        // columns.
        const int column = header->logicalIndex(visual);
        const QModelIndex cell = model()->index(row, column);
        if (header->isSectionHidden(column) || !(cell.flags() & Qt::ItemIsEditable))
            continue;
        setCurrentIndex(cell);
        scrollTo(cell);
        if (state() != EditingState) {
            // With a key, the trigger AnyKeyPressed hands the key on to the editor. Without one,
            // AllEditTriggers opens the editor whatever triggers the view has set.
            edit(cell, typed ? AnyKeyPressed : AllEditTriggers, typed);
        } else if (QWidget* editor = typed ? indexWidget(cell) : nullptr) {
            // Moving onto the cell opened it (the CurrentChanged trigger), without the key.
            typeInto(editor, *typed);
        }
        // The first editor that opens ends the search; otherwise the next column is tried.
        if (state() == EditingState)
            return;
    }
}

// Opens the same model and selection in a larger table inside a modal dialog. The order counts:
// setModel() comes first, because it clears columnWidths, makes the delegate that
// disable_editors() switches, and must precede the shared selection model.
void KVZTableView::slotButtonBigviewClicked()
{
    KVZTableViewDialog dialog(this);
    KVZTableView* big = dialog.getTableView();
    big->setFlagAutodelete(false);
    big->setDropsUntouchedRows(dropsUntouchedRows);
    big->setButtonBigviewVisible(false);
    // The enlarged view's signals run through this view, so its listeners serve both.
    connect(big, &KVZTableView::signalButtonAddClicked, this, &KVZTableView::slotButtonAddClicked);
    connect(big, &KVZTableView::signalButtonDeleteClicked, this, &KVZTableView::slotButtonDeleteClicked);
    connect(big, &KVZTableView::untouchedRowTakenBack, this, &KVZTableView::untouchedRowTakenBack);
    if (model()) {
        big->setModel(model());
        for (int column = 0; column < model()->columnCount(); ++column)
            big->setColumnHidden(column, isColumnHidden(column));
    }
    big->columnWidths = columnWidths;
    // Its own font: its headers need their own floors.
    big->floorColumnsAtHeaders();
    big->setDragEnabled(dragEnabled());
    big->setAcceptDrops(acceptDrops());
    big->setDropIndicatorShown(showDropIndicator());
    big->setEditTriggers(editTriggers());
    big->disable_editors(addsRows());
    big->setSelectionMode(selectionMode());
    big->setSelectionBehavior(selectionBehavior());
    if (selectionModel())
        big->setSelectionModel(selectionModel());
    dialog.setWindowTitle(toolTip());
    if (isCurrentDeficiencyModel()) {
        // Moves by visual position: from 0 1 2 3 4 5 6 7 the first call makes 0 1 2 3 6 4 5 7 and
        // the second 0 1 2 3 6 7 4 5. Columns 6 and 7 then stand before 4 and 5.
        big->horizontalHeader()->moveSection(6, 4);
        big->horizontalHeader()->moveSection(7, 5);
    }
    KVZDialogs::exec(&dialog);
    // Its window went with the focus in it: no leaving the focus could tell.
    big->dropUntouchedRow();
}

// Whether the view shows the deficiencies of the report the cells look up.
bool KVZTableView::isCurrentDeficiencyModel() const
{
    KVZSqlTableModel* m = kvzModel();
    KVZDocument* document = m ? m->getDocument() : nullptr;
    const int report = KVZShellHooks::callCurrentReport();
    // Compares the model objects themselves, so another model on the same table does not count.
    return document && report >= 0 && m == document->modelEntryDfcy(report);
}

void KVZTableView::slotHideMsgLabel()
{
    msgLabel->hide();
}

void KVZTableView::customEvent(QEvent* event)
{
    // Custom events of another class are ignored.
    auto* bus = dynamic_cast<KzEvent*>(event);
    if (!bus)
        return;
    switch (bus->number()) {
    case EVENT_CURRENT_REPORT_ROW:
        set_current_row(bus->argument(0).toInt());
        break;
    case EVENT_EDITORS_ENABLED:
        disable_editors(bus->argument(0).toBool());
        break;
    case EVENT_SAVE_TABLE_METRICS:
        // Before the first paint the columns have not been laid out, and saving would store widths
        // nobody chose.
        if (layoutDone)
            save_metrics(bus->argument(0).toInt());
        break;
    case EVENT_RESTORE_TABLE_METRICS:
        restore_metrics(bus->argument(0).toInt());
        break;
    default:
        break;
    }
}

void KVZTableView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    // Cleared for moves by the program too, as it stands before the test of settingCurrent.
    typingRefused = false;
    if (current.row() != previous.row())
        hideNote();
    if (settingCurrent)
        return;
    // The base class commits the editor of the cell just left, so a value typed there is in the
    // row before the test for an untouched one.
    QTableView::currentChanged(current, previous);
    KzEventsController::instance()->send_event(EVENT_TABLE_ROW_CHANGED, current.row(), previous.row());
    // The user moved off a row that was added for typing and got none.
    const int provisional = provisionalRow();
    // With provisional row 4, going from row 4 to 5 drops it, while going from one column to the
    // next within row 4 keeps it.
    if (provisional >= 0 && previous.row() == provisional && current.row() != provisional)
        dropUntouchedRow();
}

void KVZTableView::mousePressEvent(QMouseEvent* event)
{
    // A right click does not reach the base class, so the current cell stays, and the signal names
    // that cell rather than the one under the pointer.
    if (event->button() == Qt::RightButton) {
        if (currentIndex().isValid())
            emit right_mouse_btn_signal(currentIndex());
        return;
    }
    // A left click on a computed cell selects its row and opens what its value comes from.
    const QPersistentModelIndex cell = indexAt(event->pos());
    if (cell.isValid())
        awaitingChosenCell = false;
    // The press can move the current cell and so remove an untouched row. The persistent index
    // follows its cell to its new row or turns invalid, which the next test catches.
    QTableView::mousePressEvent(event);
    if (event->button() == Qt::LeftButton && cell.isValid())
        openValueSource(cell);
}

// Tells whether a cell's value comes from elsewhere: columns 4 to 6 of entry_workforce, or column
// 9 of entry_progress in a row whose type is 4. In a row of type 3, column 9 is an ordinary cell.
KVZTableView::ValueSource KVZTableView::valueSource(const QModelIndex& index) const
{
    KVZSqlTableModel* m = kvzModel();
    if (!m || !index.isValid())
        return ValueSource::None;
    const QString table = m->tableName();
    const int column = index.column();
    const bool timeRecording = table == QLatin1String("entry_workforce") && column >= 4 && column <= 6;
    const bool deficiencyPhotos =
        table == QLatin1String("entry_progress") && column == 9 &&
        index.sibling(index.row(), m->fieldIndex(QStringLiteral("type"))).data(Qt::EditRole).toInt() == 4;
    if (!timeRecording && !deficiencyPhotos)
        return ValueSource::None;
    const auto signal = timeRecording ? &KVZTableView::mouseClick4TimeRecording
                                      : &KVZTableView::mouseClick4DeficienyImageDialog;
    // Where nobody listens to the signal, a click could open nothing, so the cell counts as an
    // ordinary one.
    if (!isSignalConnected(QMetaMethod::fromSignal(signal)))
        return ValueSource::None;
    return timeRecording ? ValueSource::TimeRecording : ValueSource::DeficiencyPhotos;
}

// The result tells the caller whether a signal was sent. It carries the row, the record's id and
// its entry_id, read from the same row.
bool KVZTableView::openValueSource(const QModelIndex& index)
{
    const ValueSource source = valueSource(index);
    if (source == ValueSource::None)
        return false;
    KVZSqlTableModel* m = kvzModel();
    const auto signal = source == ValueSource::TimeRecording ? &KVZTableView::mouseClick4TimeRecording
                                                             : &KVZTableView::mouseClick4DeficienyImageDialog;
    const int row = index.row();
    const int id = index.sibling(row, m->fieldIndex(QStringLiteral("id"))).data(Qt::EditRole).toInt();
    const int entryId =
        index.sibling(row, m->fieldIndex(QStringLiteral("entry_id"))).data(Qt::EditRole).toInt();
    emit(this->*signal)(row, id, entryId);
    return true;
}

void KVZTableView::mouseDoubleClickEvent(QMouseEvent* event)
{
    KVZSqlTableModel* m = kvzModel();
    const QModelIndex index = indexAt(event->pos());
    // On a computed cell the double click's press has opened its source.
    if (!model() || index.isValid()) {
        QTableView::mouseDoubleClickEvent(event);
        return;
    }
    // A double click below the rows adds one, except in the report list and where adding is
    // switched off.
    if (!m || m->tableName() == QLatin1String("entry") || !addsRows()) {
        QTableView::mouseDoubleClickEvent(event);
        return;
    }
    addRowForUser();
}

bool KVZTableView::eventFilter(QObject* watched, QEvent* event)
{
    // A press on the add button gives the view the focus, before the button sees it; the
    // focus stays where the user was until a row comes.
    if (watched == buttonAdd && event->type() == QEvent::MouseButtonPress && focusCameFrom &&
        QApplication::focusWidget() == this && focusCameFrom->isVisible())
        focusCameFrom->setFocus(Qt::MouseFocusReason);
    if (watched != msgLabel)
        return QTableView::eventFilter(watched, event);
    if (event->type() == QEvent::MouseButtonDblClick && addsRows())
        addRowForUser();
    // False lets the label receive the event as usual.
    return false;
}

void KVZTableView::paintEvent(QPaintEvent* event)
{
    // Until the first layout the header is kept at its left end.
    if (!layoutDone)
        horizontalHeader()->setOffset(0);
    horizontalHeader()->setStretchLastSection(true);
    QTableView::paintEvent(event);
    // Drawn after the cells, so the frame lies on top of them.
    if (drawsFocusFrame())
        drawFocusFrame();
    saveMetricsFlag = true;
    if (!layoutDone) {
        // Set before the call, so a paint caused by the layout does not start it again.
        layoutDone = true;
        firstTimeLayout();
    }
    updateHint();
}

bool KVZTableView::drawsFocusFrame() const
{
    // With a current cell there is no frame around the table.
    return hasFocus() && !currentIndex().isValid();
}

void KVZTableView::drawFocusFrame()
{
    QPainter painter(viewport());
    // One pixel in from each side: a viewport of 200 by 100 gives a frame of 198 by 98.
    KVZFocusFrame::draw(painter, this, viewport()->rect().adjusted(1, 1, -1, -1));
}

bool KVZTableView::awaitsFirstRow() const
{
    KVZSqlTableModel* m = kvzModel();
    if (!m)
        return false;
    // The count below covers only fetched records, so all are fetched first.
    m->fetch_all();
    // The report list has no rows to add; a photo's row comes with its picture.
    return m->rowCount() == 0 && !isPhotoKind(m->tableId) && m->tableName() != QLatin1String("entry");
}

void KVZTableView::updateHint()
{
    if (awaitsFirstRow()) {
        msgLabel->setAlignment(Qt::AlignCenter);
        // Leaves the scroll bar's width free, so the buttons there can still be clicked.
        msgLabel->resize(width() - verticalScrollBar()->width(), height());
        msgLabel->show();
    } else {
        msgLabel->hide();
    }
}

void KVZTableView::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    msgLabel->setAlignment(Qt::AlignCenter);
    // Takes the full size for now; updateHint() narrows it at the next paint.
    msgLabel->resize(size());
}

void KVZTableView::rowCountChanged(int oldCount, int newCount)
{
    QTableView::rowCountChanged(oldCount, newCount);
    // Goes on only when the first row comes into an empty table, from 0 to 1. Going from 1 to 2 or
    // from 0 to 5 ends here.
    if (oldCount != 0 || newCount != 1)
        return;
    KVZSqlTableModel* m = kvzModel();
    if (m && m->tableName() == QLatin1String("entry_time_recording"))
        return;
    // Paints at once instead of later, so in a visible view the first layout and the hiding of the
    // hint are done before the columns are sized.
    repaint();
    resizeColumns();
}
