#include "completerdelegate.h"

#include "kvzkeyrules.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextEdit>

namespace {
constexpr int MinimumEditorHeight = 24;

// Takes pasted and dropped text as the entry will hold it.
class EntryEdit : public QTextEdit
{
public:
    using QTextEdit::QTextEdit;

protected:
    void insertFromMimeData(const QMimeData* source) override
    {
        if (source->hasText())
            insertPlainText(CompleterDelegate::entryText(source->text()));
    }
};
} // namespace

QString CompleterDelegate::entryText(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    text.replace(QLatin1Char('\t'), QLatin1Char(' '));
    return text;
}

QWidget* CompleterDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                         const QModelIndex&) const
{
    auto* edit = new EntryEdit(parent);
    edit->setAcceptRichText(false);
    return edit;
}

void CompleterDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* text = qobject_cast<QTextEdit*>(editor);
    if (!text) {
        QItemDelegate::setEditorData(editor, index);
        return;
    }
    // The editor's own text written back (a question kept the dialog open) keeps the caret
    // where it was; only a new text comes in selected.
    const QString value = index.data(Qt::EditRole).toString();
    if (entryText(text->toPlainText()) == value)
        return;
    text->setPlainText(value);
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
    model->setData(index, entryText(text->toPlainText()), Qt::EditRole);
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

// Tab goes on to the next entry and Backtab to the one before; from the last or the first
// entry the key leaves the list for the next or previous widget, as it leaves any list.
void CompleterDelegate::leaveEntry(QTextEdit* editor, bool back)
{
    const QWidget* viewport = editor->parentWidget();
    auto* view = viewport ? qobject_cast<QAbstractItemView*>(viewport->parentWidget()) : nullptr;
    const QModelIndex current = view ? view->currentIndex() : QModelIndex();
    const int neighbour = current.row() + (back ? -1 : 1);
    const bool inList =
        current.isValid() && neighbour >= 0 && neighbour < current.model()->rowCount(current.parent());
    emit commitData(editor);
    emit closeEditor(editor, !inList ? NoHint : back ? EditPreviousItem : EditNextItem);
    if (inList || !view)
        return;
    QKeyEvent leave(QEvent::KeyPress, back ? Qt::Key_Backtab : Qt::Key_Tab,
                    back ? Qt::ShiftModifier : Qt::NoModifier);
    QCoreApplication::sendEvent(view, &leave);
}

bool CompleterDelegate::eventFilter(QObject* object, QEvent* event)
{
    // Another window taking the focus (a question, a window switch) leaves the entry open.
    if (kvzFocusPasses(event))
        return true;
    auto* editor = qobject_cast<QTextEdit*>(object);
    if (!editor || event->type() != QEvent::KeyPress)
        return QItemDelegate::eventFilter(object, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
    case Qt::Key_Return:
        return false;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        leaveEntry(editor, key->key() == Qt::Key_Backtab || key->modifiers().testFlag(Qt::ShiftModifier));
        return true;
    default:
        return QItemDelegate::eventFilter(object, event);
    }
}
