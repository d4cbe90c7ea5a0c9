#include "kvzopencelleditors.h"

#include <QAbstractItemView>

#include <functional>

namespace {
// The delegate's signals reach the view that owns the editor, as the editor's own keys do.
void forEachOpenEditor(QWidget* window,
                       const std::function<void(QAbstractItemDelegate* delegate, QWidget* editor)>& act)
{
    for (QAbstractItemView* view : window->findChildren<QAbstractItemView*>()) {
        const QModelIndex cell = view->currentIndex();
        QWidget* editor = view->indexWidget(cell);
        QAbstractItemDelegate* delegate = view->itemDelegate(cell);
        if (editor && delegate)
            act(delegate, editor);
    }
}
} // namespace

void KVZOpenCellEditors::commit(QWidget* window)
{
    forEachOpenEditor(
        window, [](QAbstractItemDelegate* delegate, QWidget* editor) { emit delegate->commitData(editor); });
}

void KVZOpenCellEditors::close(QWidget* window)
{
    forEachOpenEditor(window, [](QAbstractItemDelegate* delegate, QWidget* editor) {
        emit delegate->closeEditor(editor, QAbstractItemDelegate::NoHint);
    });
}
