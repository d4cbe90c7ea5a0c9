#include "kvzprinttextdelegate.h"

#include "kvzeditingdialog.h"
#include "kvzkeyrules.h"
#include "kvzprinttextmodel.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>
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

bool passesCheck(const QAbstractItemModel* model, const QModelIndex& index, const QString& text)
{
    const auto* texts = qobject_cast<const KVZPrintTextModel*>(model);
    return !texts || texts->fitsPlaceholders(index, text);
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
    if (KVZEditingDialog::isLeaving(view) && !passesCheck(model, index, text))
        return;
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
    // A click on one of the dialog's buttons leaves the editor open with its text: OK takes it,
    // Cancel asks whether to drop it.
    if (event->type() == QEvent::FocusOut && qobject_cast<QAbstractButton*>(QApplication::focusWidget()))
        return true;
    return QStyledItemDelegate::eventFilter(object, event);
}
