/*
 * Finds the editors open in the item views under a window and acts on them through their
 * delegates. One shared walk takes at most one editor from each view; listing, committing and
 * closing differ only in what they do with it. The reverse lookup climbs from a widget to its
 * view.
 */
#include "kvzopencelleditors.h"

#include <QAbstractItemView>

#include <functional>

namespace {
// The delegate's signals reach the view that owns the editor, as the editor's own keys do.
void forEachOpenEditor(const QWidget* window,
                       const std::function<void(QAbstractItemDelegate* delegate, QWidget* editor)>& act)
{
    for (QAbstractItemView* view : window->findChildren<QAbstractItemView*>()) {
        const QModelIndex cell = view->currentIndex();
        // Null for an invalid index or a cell with no editor, so a view with nothing open drops
        // out below.
        QWidget* editor = view->indexWidget(cell);
        QAbstractItemDelegate* delegate = view->itemDelegate(cell);
        if (editor && delegate)
            act(delegate, editor);
    }
}
} // namespace

QList<QWidget*> KVZOpenCellEditors::of(const QWidget* window)
{
    QList<QWidget*> editors;
    forEachOpenEditor(window, [&editors](QAbstractItemDelegate*, QWidget* editor) { editors << editor; });
    return editors;
}

void KVZOpenCellEditors::commit(QWidget* window)
{
    forEachOpenEditor(
        window, [](QAbstractItemDelegate* delegate, QWidget* editor) { emit delegate->commitData(editor); });
}

void KVZOpenCellEditors::leave(QWidget* window)
{
    // First, so that a row whose only text is still in its editor counts as filled when the views
    // are asked to drop theirs.
    commit(window);
    // The views that take rows back live in an upper layer: they are reached by the slot's name.
    for (QAbstractItemView* view : window->findChildren<QAbstractItemView*>()) {
        if (view->metaObject()->indexOfMethod("dropUntouchedRow()") >= 0)
            QMetaObject::invokeMethod(view, "dropUntouchedRow", Qt::DirectConnection);
    }
}

void KVZOpenCellEditors::close(QWidget* window)
{
    forEachOpenEditor(window, [](QAbstractItemDelegate* delegate, QWidget* editor) {
        emit delegate->closeEditor(editor, QAbstractItemDelegate::NoHint);
    });
}

QAbstractItemView* KVZOpenCellEditors::viewOf(const QWidget* widget)
{
    for (const QWidget* w = widget; w && !w->isWindow(); w = w->parentWidget()) {
        const QWidget* viewport = w->parentWidget();
        auto* view = viewport ? qobject_cast<QAbstractItemView*>(viewport->parentWidget()) : nullptr;
        // An editor is a child of the viewport, so its view is the grandparent; a line edit inside
        // a spin box fails here and the climb goes on to the box.
        if (view && view->viewport() == viewport && view->indexWidget(view->currentIndex()) == w)
            return view;
    }
    return nullptr;
}
