#include "kvzeditingdialog.h"

#include "kvzopencelleditors.h"

#include <QEvent>

void KVZEditingDialog::reject()
{
    // A text still in an open cell editor is a change like any other; kept, it stays there.
    // A row added for typing that got none is none.
    leaving = true;
    KVZOpenCellEditors::leave(this);
    leaving = false;
    if (hasChanges() && !discardQuestion().letsGo(this))
        return;
    KVZOpenCellEditors::close(this);
    dropChanges();
    QDialog::reject();
    // After the dialog's own reverts, which its lists' listeners may count as changes.
    marksAtOpen.restore();
}

bool KVZEditingDialog::event(QEvent* event)
{
    // Shown by the program, not brought back from the task bar: the dialog opens.
    if (event->type() == QEvent::Show && !event->spontaneous())
        marksAtOpen = KVZChangeMarks::take();
    return QDialog::event(event);
}

bool KVZEditingDialog::isLeaving(const QWidget* widget)
{
    const auto* dialog = widget ? qobject_cast<const KVZEditingDialog*>(widget->window()) : nullptr;
    return dialog && dialog->leaving;
}
