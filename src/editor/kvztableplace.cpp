/*
 * Takes a snapshot of the user's place in a table and puts it back after the rows were selected
 * anew. The constructor reads focus, scrolling, sizes and the current cell with its editor; it
 * must run before the write. restore() then brings back sizes, cell, editor and scrolling, and
 * restoreFocus() comes last, since it looks for the editor at the current cell. The record's id
 * ties both halves together, as row numbers may shift.
 */
#include "kvztableplace.h"

#include "kvzopeningfocus.h"
#include "kvzsqltablemodel.h"
#include "kvztableview.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QScrollBar>

namespace {
const QString IdColumn = QStringLiteral("id");

// The widget of an editor that takes its text and caret.
QWidget* textField(QWidget* editor)
{
    while (editor->focusProxy())
        editor = editor->focusProxy();
    return editor;
}
} // namespace

KVZTablePlace::KVZTablePlace(KVZTableView* table) : view(table)
{
    // Asks the window, not the application, so the place is also known while another window is
    // active.
    QWidget* focus = table->window()->focusWidget();
    focused = focus && (focus == table || table->isAncestorOf(focus));
    vertical = table->verticalScrollBar()->value();
    horizontal = table->horizontalScrollBar()->value();
    table->save_row_heights(rowHeights);
    for (int column = 0; table->model() && column < table->model()->columnCount(); ++column) {
        if (!table->isColumnHidden(column))
            columnWidths.insert(column, table->columnWidth(column));
    }
    const QModelIndex cell = table->currentIndex();
    KVZSqlTableModel* records = table->kvzModel();
    // From here on the place is a record. Without a current cell, or with a proxy between view and
    // table model, recordId stays -1 and just the scrolling, sizes and focus are kept.
    if (!cell.isValid() || !records || table->model() != records)
        return;
    const QVariant id = records->data(cell.row(), IdColumn, Qt::EditRole);
    if (!id.isValid())
        return;
    recordId = id.toInt();
    column = cell.column();
    QWidget* editor = table->indexWidget(cell);
    editing = editor != nullptr;
    if (!editor)
        return;
    // Prefers the part of the editor that has the focus. isAncestorOf() is false for the editor
    // itself, which then goes through textField().
    caret = KVZCaret(focused && editor->isAncestorOf(focus) ? focus : textField(editor));
    const auto* combo = qobject_cast<const QComboBox*>(editor);
    listShown = combo && combo->view()->isVisible();
}

void KVZTablePlace::restore() const
{
    KVZSqlTableModel* records = view ? view->kvzModel() : nullptr;
    // Row numbers of a proxy would not match those of rowById(), so such a view is left as it is.
    if (!records || view->model() != records)
        return;
    // The rows are laid out now, so that the scroll bars take the values.
    view->doItemsLayout();
    for (auto it = columnWidths.cbegin(); it != columnWidths.cend(); ++it)
        view->setColumnWidth(it.key(), it.value());
    view->restore_row_heights(rowHeights);
    // The record may have moved: id 17, in row 3 before the write, may be in row 5 now, and the
    // cell of row 5 becomes current. A record that is gone gives -1.
    const int row = recordId == -1 ? -1 : records->rowById(recordId);
    if (row != -1) {
        const QModelIndex cell = records->index(row, column);
        view->setCurrentQuietly(cell);
        // An editor already open on the cell is kept rather than opened a second time.
        if (editing && !view->indexWidget(cell))
            view->reopenEditor(cell);
        if (QWidget* editor = view->indexWidget(cell))
            caret.restore(textField(editor));
    }
    // Scrolling comes last, because making a cell current and opening its editor can scroll the
    // view.
    view->verticalScrollBar()->setValue(vertical);
    view->horizontalScrollBar()->setValue(horizontal);
}

void KVZTablePlace::restoreFocus() const
{
    if (!view)
        return;
    // The editor is looked up anew, as the one seen by the constructor may have been closed since.
    QWidget* editor = view->indexWidget(view->currentIndex());
    KVZOpeningFocus::giveBack({editor ? editor : view.data()}, nullptr);
    if (!editor)
        return;
    // Giving back the focus may have put it on a part inside the editor; the caret then goes
    // there.
    QWidget* part = view->window()->focusWidget();
    caret.restore(part && editor->isAncestorOf(part) ? part : textField(editor));
    // The list opens after the focus is back, because a popup closes when the focus goes
    // elsewhere.
    if (auto* combo = qobject_cast<QComboBox*>(editor); combo && listShown)
        combo->showPopup();
}
