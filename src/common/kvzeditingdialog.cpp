#include "kvzeditingdialog.h"

#include "kvzmessagebox.h"
#include "kvzopencelleditors.h"

namespace {
bool userLetsGo(QWidget* parent, const KVZEditingDialog::DiscardQuestion& question)
{
    const QMessageBox::StandardButtons buttons = question.discard | question.keep;
    const QMessageBox::StandardButton answer =
        question.icon == QMessageBox::Warning
            ? KVZMessageBox::warning(parent, question.title, question.text, buttons, question.keep)
            : KVZMessageBox::question(parent, question.title, question.text, buttons, question.keep);
    return answer == question.discard;
}
} // namespace

void KVZEditingDialog::reject()
{
    // A text still in an open cell editor is a change like any other; kept, it stays there.
    // A row added for typing that got none is none.
    KVZOpenCellEditors::leave(this);
    if (hasChanges() && !userLetsGo(this, discardQuestion()))
        return;
    KVZOpenCellEditors::close(this);
    dropChanges();
    QDialog::reject();
}

KVZEditingDialog::DiscardQuestion KVZEditingDialog::discardQuestion() const
{
    return {tr("Änderungen verwerfen"), tr("Sollen die Änderungen verworfen werden?")};
}
