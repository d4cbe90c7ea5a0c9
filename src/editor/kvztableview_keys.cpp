// How the view meets typing: where a click puts the cursor of the editor it opens, which
// cells Tab stops on and where it goes from the first and the last cell, and the keys
// that open what a computed cell's value comes from.
#include "kvztableview.h"

#include "kvzcombolistkeys.h"
#include "kvzctrltab.h"
#include "kvzitemdelegate.h"
#include "kvzkeyrules.h"
#include "kvzpopupbutton.h"

#include <QApplication>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTextEdit>

bool KVZTableView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    if (trigger == DoubleClicked || trigger == EditKeyPressed)
        awaitingChosenCell = false;
    const auto* refusing = qobject_cast<const KVZItemDelegate*>(itemDelegate(index));
    if (trigger == EditKeyPressed && refusing && refusing->refusesTyping(index)) {
        refusing->refuseKey(index);
        return false;
    }
    if (refuseComputedFromTimes(index, trigger))
        return trigger == AnyKeyPressed;
    const auto* mouse = dynamic_cast<const QMouseEvent*>(event);
    if (mouse && (trigger == SelectedClicked || trigger == DoubleClicked)) {
        clickedCell = index;
        clickedAt = mouse->globalPos();
    } else if (trigger != AllEditTriggers && trigger != NoEditTriggers) {
        // A key opens the cell; the editor opened after a click's delay comes with
        // AllEditTriggers and no event.
        clickedCell = QPersistentModelIndex();
    }
    const bool wasOpen = indexWidget(index) != nullptr;
    if (!QTableView::edit(index, trigger, event)) {
        if (mouse)
            clickedCell = QPersistentModelIndex();
        return false;
    }
    QWidget* editor = indexWidget(index);
    const auto* delegate = qobject_cast<const KVZItemDelegate*>(itemDelegate(index));
    if (editor && !wasOpen && clickedCell.isValid() && clickedCell == index) {
        clickedCell = QPersistentModelIndex();
        if (delegate && delegate->editsText(index))
            placeCursorAtClick(editor, index);
    }
    if (editor && !wasOpen && delegate && delegate->computedFromTimes(index))
        showNote(tr("Dieser Wert wird aus den Zeiten der Zeile berechnet. Ein eingegebener Wert "
                    "leert die Zeiten."),
                 index);
    return true;
}

// Tab, a click or a key passing by does not open a value the row's times give: only a
// double click or F2 (or the program) does.
bool KVZTableView::refuseComputedFromTimes(const QModelIndex& cell, EditTrigger trigger)
{
    if (trigger == DoubleClicked || trigger == EditKeyPressed || trigger == AllEditTriggers ||
        indexWidget(cell))
        return false;
    const auto* delegate = qobject_cast<const KVZItemDelegate*>(itemDelegate(cell));
    if (!delegate || !delegate->computedFromTimes(cell) || !delegate->opensEditor(cell))
        return false;
    if (trigger == AnyKeyPressed)
        showNote(tr("Dieser Wert wird aus den Zeiten der Zeile berechnet. Ein Doppelklick oder F2 "
                    "öffnet ihn zur Eingabe; ein eingegebener Wert leert die Zeiten."),
                 cell);
    return true;
}

void KVZTableView::showNote(const QString& text, const QModelIndex& cell)
{
    noteCell = cell.isValid() ? cell : currentIndex();
    note->setText(text);
    note->setToolTip(text);
    placeNote();
    note->show();
    note->raise();
}

void KVZTableView::hideNote()
{
    if (note)
        note->hide();
}

void KVZTableView::focusOutEvent(QFocusEvent* event)
{
    if (event->reason() == Qt::PopupFocusReason)
        hideNote();
    QTableView::focusOutEvent(event);
}

int KVZTableView::noteWidth(const QString& text) const
{
    const QMargins frame = note->contentsMargins();
    const int label = frame.left() + frame.right() + 2 * note->margin() +
                      note->fontMetrics().horizontalAdvance(text);
    // The view's frame, its row numbers and its scroll bar beside the rows.
    return label + 2 * frameWidth() + verticalHeader()->sizeHint().width() +
           verticalScrollBar()->sizeHint().width();
}

QString KVZTableView::chooseCellNote() const
{
    if (model() && model()->rowCount() > 0)
        return tr("Bitte wählen Sie zuerst eine Zelle: mit einem Klick, den Pfeiltasten oder "
                  "der Tabulatortaste.");
    if (addsRows())
        return tr("Bitte legen Sie mit „+“ oder einem Doppelklick eine Zeile an.");
    return QString();
}

// Over the row below the cell's, or above it where the rows end; the width of the rows.
void KVZTableView::placeNote()
{
    const QRect area = viewport()->geometry();
    const int height = note->heightForWidth(area.width());
    QRect row = noteCell.isValid() ? visualRect(noteCell) : QRect();
    int top = area.top();
    if (row.isValid()) {
        row.translate(area.topLeft());
        top = row.bottom() + 1 + height <= area.bottom() ? row.bottom() + 1 : row.top() - height;
    }
    note->setGeometry(area.left(), qBound(area.top(), top, area.bottom() - height), area.width(), height);
}

// The toolkit opens a line edit with its text selected and a text edit with the cursor
// at the start; a click means the place clicked, the end when right of the text. A text the
// user did not write is selected whole.
void KVZTableView::placeCursorAtClick(QWidget* editor, const QModelIndex& cell) const
{
    QWidget* field = editor;
    while (field->focusProxy())
        field = field->focusProxy();
    if (unwrittenText && unwrittenText(cell)) {
        if (auto* line = qobject_cast<QLineEdit*>(field))
            line->selectAll();
        else if (auto* text = qobject_cast<QTextEdit*>(field))
            text->selectAll();
        return;
    }
    if (auto* line = qobject_cast<QLineEdit*>(field)) {
        line->deselect();
        line->setCursorPosition(line->cursorPositionAt(line->mapFromGlobal(clickedAt)));
    } else if (auto* text = qobject_cast<QTextEdit*>(field)) {
        text->setTextCursor(text->cursorForPosition(text->viewport()->mapFromGlobal(clickedAt)));
    }
}

void KVZTableView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    // An editor in a window of its own with the keyboard gives it back to the table's window
    // once it is gone (its going takes the activation with it).
    const bool ownWindowActive = editor && editor->isWindow() && QApplication::activeWindow() == editor;
    const auto giveBack = qScopeGuard([this, ownWindowActive] {
        if (ownWindowActive && isVisible())
            activateWindow();
    });
    // The next editor is opened by the keys, not by an earlier click.
    clickedCell = QPersistentModelIndex();
    const bool forward = hint == QAbstractItemDelegate::EditNextItem;
    const bool tab = forward || hint == QAbstractItemDelegate::EditPreviousItem;
    const QModelIndex cell = currentIndex();
    if (!tab || !editor || indexWidget(cell) != editor || !isEdgeCell(cell, forward)) {
        QTableView::closeEditor(editor, hint);
        // Escape takes the note about the cell away, and in a row added for typing that got
        // none the row.
        if (hint == QAbstractItemDelegate::RevertModelCache) {
            hideNote();
            if (isOnProvisionalRow())
                dropUntouchedRow();
        }
        return;
    }
    // The toolkit would stay on the cell, where the next key opens it anew with only that
    // key as its text.
    QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
    leaveByTab(forward);
}

bool KVZTableView::focusNextPrevChild(bool next)
{
    // A key in one of its buttons goes from button to button, not from cell to cell.
    if (!hasFocus() && isAncestorOf(QApplication::focusWidget()) && state() != EditingState)
        return QWidget::focusNextPrevChild(next);
    if (hasFocus() && model() && tabKeyNavigation() && state() != EditingState &&
        isEdgeCell(currentIndex(), next)) {
        leaveByTab(next);
        return true;
    }
    return QTableView::focusNextPrevChild(next);
}

QModelIndex KVZTableView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    if ((action == MoveNext || action == MovePrevious) && currentIndex().isValid()) {
        const QModelIndex next = nextTypingCell(currentIndex(), action == MoveNext);
        if (next.isValid())
            return next;
    }
    return QTableView::moveCursor(action, modifiers);
}

// A computed cell (the workforce's persons and hours, a deficiency's photo count, what a
// row's times give) and every cell of a finished report take no typing: Tab passes them.
bool KVZTableView::takesTyping(const QModelIndex& cell) const
{
    if (isRowHidden(cell.row()) || isColumnHidden(cell.column()))
        return false;
    if (!(cell.flags() & Qt::ItemIsEnabled) || !(cell.flags() & Qt::ItemIsEditable))
        return false;
    const auto* delegate = qobject_cast<const KVZItemDelegate*>(itemDelegate(cell));
    return !delegate || (delegate->opensEditor(cell) && !delegate->computedFromTimes(cell));
}

bool KVZTableView::isEdgeCell(const QModelIndex& cell, bool forward) const
{
    return cell.isValid() && !nextTypingCell(cell, forward).isValid();
}

QModelIndex KVZTableView::nextTypingCell(const QModelIndex& cell, bool forward) const
{
    if (!cell.isValid())
        return QModelIndex();
    const QHeaderView* columns = horizontalHeader();
    const QHeaderView* rows = verticalHeader();
    const int step = forward ? 1 : -1;
    int row = rows->visualIndex(cell.row());
    int column = columns->visualIndex(cell.column()) + step;
    for (; row >= 0 && row < rows->count(); row += step, column = forward ? 0 : columns->count() - 1) {
        for (; column >= 0 && column < columns->count(); column += step) {
            const QModelIndex other =
                model()->index(rows->logicalIndex(row), columns->logicalIndex(column), rootIndex());
            if (takesTyping(other))
                return other;
        }
    }
    return QModelIndex();
}

// Forward a new row where the add button would give one for typing (a row left untouched
// is taken back), its first cell open; else, and backward, the focus goes to the field
// before or after the table. From a row added for typing that got none, the row is taken
// back and the focus leaves: Tab always leaves a table in the end.
void KVZTableView::leaveByTab(bool forward)
{
    const bool untouched = isOnProvisionalRow() && dropUntouchedRow();
    if (forward && !untouched && dropsUntouchedRows && addsRows() && addRowForUser())
        return;
    leaveTable(forward);
}

void KVZTableView::leaveTable(bool forward)
{
    setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    // The table's own buttons lie in the focus chain too. The window's focus moves also while
    // the window is not active (keys held through a box going on before it is active again).
    for (int step = 0; step < 100; ++step) {
        const QWidget* focused = window()->focusWidget();
        if ((focused != this && !isAncestorOf(focused)) || !QWidget::focusNextPrevChild(forward))
            break;
    }
}

namespace {
bool isReturnOrSpace(const QKeyEvent* event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (modifiers != Qt::NoModifier)
        return false;
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space;
}

bool movesCursor(const QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return true;
    default:
        return false;
    }
}
} // namespace

// A blank typed among other keys on a cell that takes no typing is part of the typing, not
// a request to open the cell's source.
void KVZTableView::keyPressEvent(QKeyEvent* event)
{
    if (passToOwnWindowEditor(event) || typeIntoClickedCell(event))
        return;
    bool forward = true;
    if (KVZCtrlTab::is(*event, &forward)) {
        ctrlTab(event, forward);
        return;
    }
    const bool typingGoesOn = typingRefused;
    typingRefused = false;
    const QModelIndex cell = currentIndex();
    // Typing into a table without rows starts its first row, as a data grid's place for a new
    // row does, also where a chosen cell is awaited; a blank alone starts none.
    if (state() != EditingState && kvzIsTypedKey(event) && !event->text().trimmed().isEmpty() && addsRows() &&
        awaitsFirstRow() && addRowForUser(event)) {
        event->accept();
        return;
    }
    if (awaitingChosenCell && state() != EditingState) {
        if (kvzIsTypedKey(event)) {
            const QString note = chooseCellNote();
            if (!note.isEmpty())
                showNote(note);
            event->accept();
            return;
        }
        awaitingChosenCell = !movesCursor(event);
    }
    if (state() == EditingState || !cell.isValid()) {
        QTableView::keyPressEvent(event);
        return;
    }
    const auto* delegate = qobject_cast<const KVZItemDelegate*>(itemDelegate(cell));
    // F4 and Alt+Down on a company cell open its picker with the list, as F2 and then the key do.
    if (KVZPopupButton::opensPopup(*event) && delegate && delegate->picksCompany(cell) &&
        edit(cell, EditKeyPressed, event)) {
        // A picker opens with its list; the key would close it again.
        QWidget* editor = indexWidget(cell);
        if (editor && !KVZComboListKeys::listIsOpen(editor))
            typeInto(editor, *event);
        event->accept();
        return;
    }
    const bool refused = delegate && delegate->refusesTyping(cell) && kvzIsTypedKey(event);
    const bool blank = refused && event->text().trimmed().isEmpty();
    if (isReturnOrSpace(event) && !(blank && typingGoesOn) && openValueSource(cell)) {
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        // The first Escape takes the note away, as it does an open list.
        const bool noted = note->isVisible();
        hideNote();
        if ((isOnProvisionalRow() && dropUntouchedRow()) || noted) {
            event->accept();
            return;
        }
    }
    typingRefused = refused;
    // A blank alone types no value: it neither searches the rows nor gets a note.
    if (blank) {
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

// On a page of tabs the key is the pages' (the table lets it go on to them), elsewhere it leaves
// the table. A provisional row left untouched goes as the focus leaves it.
void KVZTableView::ctrlTab(QKeyEvent* event, bool forward)
{
    commitOpenEditor();
    if (KVZCtrlTab::turnsPage(this)) {
        event->ignore();
        return;
    }
    event->accept();
    leaveTable(forward);
}

bool KVZTableView::passToOwnWindowEditor(QKeyEvent* event)
{
    QWidget* editor = state() == EditingState ? indexWidget(currentIndex()) : nullptr;
    if (!editor || !editor->isWindow() || !editor->isVisible())
        return false;
    QWidget* field = editor->focusWidget();
    if (!field)
        field = editor->focusProxy() ? editor->focusProxy() : editor;
    QKeyEvent passed(*event);
    QApplication::sendEvent(field, &passed);
    event->accept();
    return true;
}

bool KVZTableView::typeIntoClickedCell(QKeyEvent* event)
{
    const QModelIndex cell = currentIndex();
    if (!clickedCell.isValid() || clickedCell != cell || indexWidget(cell) || !kvzIsTypedKey(event))
        return false;
    const QPoint at = clickedAt;
    // As on a double click, the toolkit waits no longer.
    if (!edit(cell, DoubleClicked, nullptr))
        return false;
    QWidget* editor = indexWidget(cell);
    if (!editor)
        return false;
    const auto* delegate = qobject_cast<const KVZItemDelegate*>(itemDelegate(cell));
    if (delegate && delegate->editsText(cell)) {
        clickedAt = at;
        placeCursorAtClick(editor, cell);
    }
    typeInto(editor, *event);
    event->accept();
    return true;
}

void KVZTableView::typeInto(QWidget* editor, const QKeyEvent& key)
{
    QKeyEvent typed(key);
    QApplication::sendEvent(editor->focusProxy() ? editor->focusProxy() : editor, &typed);
}
