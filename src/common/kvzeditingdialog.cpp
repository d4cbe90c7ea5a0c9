#include "kvzeditingdialog.h"

#include "kvzmessagebox.h"

namespace {
bool userLetsGo(QWidget* parent, const KVZEditingDialog::DiscardQuestion& question)
{
    const auto ask =
        question.icon == QMessageBox::Warning ? &KVZMessageBox::warning : &KVZMessageBox::question;
    return ask(parent, question.title, question.text, question.discard | question.keep, question.keep) ==
           question.discard;
}
} // namespace

void KVZEditingDialog::reject()
{
    if (hasChanges() && !userLetsGo(this, discardQuestion()))
        return;
    dropChanges();
    QDialog::reject();
}

KVZEditingDialog::DiscardQuestion KVZEditingDialog::discardQuestion() const
{
    return {tr("Änderungen verwerfen"), tr("Sollen die Änderungen verworfen werden?")};
}
