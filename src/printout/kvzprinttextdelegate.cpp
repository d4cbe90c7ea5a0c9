#include "kvzprinttextdelegate.h"

#include "kvzleavingkeys.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QPersistentModelIndex>
#include <QTimer>

namespace {
// The cell's editor again, holding the text, unless the cell is open still or the dialog went.
void reopen(QAbstractItemView* view, const QPersistentModelIndex& cell, const QString& text)
{
    if (!cell.isValid() || !view->isVisible() || view->indexWidget(cell))
        return;
    view->setCurrentIndex(cell);
    view->edit(cell);
    if (auto* line = qobject_cast<QLineEdit*>(view->indexWidget(cell)))
        line->setText(text);
}
} // namespace

void KVZPrintTextDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                        const QModelIndex& index) const
{
    auto* line = qobject_cast<QLineEdit*>(editor);
    auto* view = qobject_cast<QAbstractItemView*>(parent());
    if (!line || !view) {
        QStyledItemDelegate::setModelData(editor, model, index);
        return;
    }
    const QString text = line->text();
    if (model->setData(index, text, Qt::EditRole))
        return;
    // The view closes the editor after this; the typing goes on in a new one.
    QTimer::singleShot(0, view,
                       [view, cell = QPersistentModelIndex(index), text] { reopen(view, cell, text); });
}

bool KVZPrintTextDelegate::eventFilter(QObject* object, QEvent* event)
{
    if (kvzFocusPasses(event))
        return true;
    return QStyledItemDelegate::eventFilter(object, event);
}
