/*
 * Gives three existing buttons their icons and dialog roles and puts them into a new row. The row
 * has no parent yet, so the caller must add it to a layout.
 */
#include "ckzbuttonrow.h"

#include "kvzbuttonrole.h"

#include <QHBoxLayout>
#include <QPushButton>

QHBoxLayout* CKzButtonRow::make(QPushButton* defaults, QPushButton* ok, QPushButton* cancel)
{
    defaults->setIcon(
        QIcon(QStringLiteral(":/KVZMainWindow/Resources/icon-allgemein-standardeinstellungen.png")));
    ok->setIcon(QIcon(QStringLiteral(":/KVZMainWindow/Resources/icon-allgemein-ok.png")));
    cancel->setIcon(QIcon(QStringLiteral(":/KVZMainWindow/Resources/icon-allgemein-cancel.png")));
    KVZButtonRole::set(defaults, QDialogButtonBox::ResetRole);
    KVZButtonRole::set(ok, QDialogButtonBox::AcceptRole);
    KVZButtonRole::set(cancel, QDialogButtonBox::RejectRole);
    auto* row = new QHBoxLayout;
    row->addWidget(defaults);
    // The stretch takes up the spare width, which keeps OK and Cancel together at the right edge.
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(cancel);
    return row;
}
