#include "completerdelegate.h"

#include <QKeyEvent>
#include <QTextEdit>

namespace {
constexpr int MinimumEditorHeight = 24;
}

QWidget* CompleterDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                         const QModelIndex&) const
{
    return new QTextEdit(parent);
}

void CompleterDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* text = qobject_cast<QTextEdit*>(editor);
    if (!text) {
        QItemDelegate::setEditorData(editor, index);
        return;
    }
    text->setPlainText(index.data(Qt::EditRole).toString());
    text->selectAll();
}

void CompleterDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                     const QModelIndex& index) const
{
    auto* text = qobject_cast<QTextEdit*>(editor);
    if (!text) {
        QItemDelegate::setModelData(editor, model, index);
        return;
    }
    model->setData(index, text->toPlainText(), Qt::EditRole);
}

void CompleterDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                             const QModelIndex&) const
{
    QRect rect = option.rect;
    if (qobject_cast<QTextEdit*>(editor))
        rect.setHeight(qMax(rect.height(), MinimumEditorHeight));
    if (const QWidget* parent = editor->parentWidget())
        rect = rect.intersected(QRect(QPoint(rect.left(), rect.top()), parent->rect().bottomRight()));
    editor->setGeometry(rect);
}

bool CompleterDelegate::eventFilter(QObject* object, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && qobject_cast<QTextEdit*>(object) &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Return)
        return false;
    return QItemDelegate::eventFilter(object, event);
}
