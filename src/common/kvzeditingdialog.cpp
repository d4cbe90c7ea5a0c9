#include "kvzeditingdialog.h"

#include "kvzdiscardquestion.h"
#include "kvzopencelleditors.h"

void KVZEditingDialog::reject()
{
    // A text still in an open cell editor is a change like any other; kept, it stays there.
    // A row added for typing that got none is none.
    leaving = true;
    KVZOpenCellEditors::leave(this);
    leaving = false;
    if (hasChanges() && !KVZDiscardQuestion::letsGo(this))
        return;
    KVZOpenCellEditors::close(this);
    dropChanges();
    QDialog::reject();
}

bool KVZEditingDialog::isLeaving(const QWidget* widget)
{
    const auto* dialog = widget ? qobject_cast<const KVZEditingDialog*>(widget->window()) : nullptr;
    return dialog && dialog->leaving;
}
