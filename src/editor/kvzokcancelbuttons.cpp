/*
 * Builds a confirm and a dismiss button as children of the dialog, gives each its object name and
 * button role, and appends them to the caller's row in that order.
 */
#include "kvzokcancelbuttons.h"

#include "kvzbuttonrole.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPushButton>

namespace KVZOkCancelButtons {
void add(QHBoxLayout* row, QWidget* dialog)
{
    auto* ok = new QPushButton(QIcon(QStringLiteral(":/KVZMainWindow/Resources/icon-allgemein-ok.png")),
                               QCoreApplication::translate("KVZOkCancelButtons", "OK"), dialog);
    ok->setObjectName(QStringLiteral("pushButtonOK"));
    KVZButtonRole::set(ok, QDialogButtonBox::AcceptRole);
    auto* cancel =
        new QPushButton(QIcon(QStringLiteral(":/KVZMainWindow/Resources/icon-allgemein-cancel.png")),
                        QCoreApplication::translate("KVZOkCancelButtons", "Abbrechen"), dialog);
    cancel->setObjectName(QStringLiteral("pushButtonCancel"));
    // Push buttons in a QDialog are auto-default: with the focus here, Enter would otherwise press
    // this one.
    cancel->setAutoDefault(false);
    KVZButtonRole::set(cancel, QDialogButtonBox::RejectRole);
    row->addWidget(ok);
    row->addWidget(cancel);
}
} // namespace KVZOkCancelButtons
