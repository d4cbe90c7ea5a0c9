/*
 * Builds the two halves of a settings dialog, the texts with the spin box and the row of buttons,
 * for the caller to place in its own layout. The labels and buttons get the dialog as parent at
 * once, but the returned layouts have no owner until the caller adds them. No signal is connected
 * here; the caller does that through the Buttons it passed in.
 */
#include "kvzsizeconfiglayout.h"

#include "kvzbuttonrole.h"

#include <QCoreApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
const char* const OkIcon = ":/KVZMainWindow/Resources/icon-allgemein-ok.png";
const char* const CancelIcon = ":/KVZMainWindow/Resources/icon-allgemein-cancel.png";
const char* const DefaultsIcon = ":/KVZMainWindow/Resources/icon-allgemein-standardeinstellungen.png";

QPushButton* okButton(QDialog* dialog)
{
    auto* ok = new QPushButton(QIcon(QLatin1String(OkIcon)),
                               QCoreApplication::translate("KVZSizeConfigLayout", "OK"), dialog);
    KVZButtonRole::set(ok, QDialogButtonBox::AcceptRole);
    return ok;
}

QPushButton* cancelButton(QDialog* dialog)
{
    auto* cancel = new QPushButton(QIcon(QLatin1String(CancelIcon)),
                                   QCoreApplication::translate("KVZSizeConfigLayout", "Abbrechen"), dialog);
    KVZButtonRole::set(cancel, QDialogButtonBox::RejectRole);
    return cancel;
}
} // namespace

namespace KVZSizeConfigLayout {
QBoxLayout* settingsColumn(QDialog* dialog, const QString& explanation, const QString& label, QSpinBox* spin)
{
    auto* column = new QVBoxLayout;
    column->addWidget(new QLabel(explanation, dialog));
    auto* row = new QHBoxLayout;
    row->setContentsMargins(4, 20, 4, 10);
    row->addWidget(new QLabel(label, dialog));
    row->addWidget(spin);
    // Takes the spare width, so that the spin box stays next to its label.
    row->addStretch();
    column->addLayout(row);
    // Takes the spare height, so that the texts stay at the top beside a taller neighbour.
    column->addStretch();
    return column;
}

QBoxLayout* buttonRow(QDialog* dialog, Buttons& buttons, bool withDefaults)
{
    buttons.ok = okButton(dialog);
    buttons.cancel = cancelButton(dialog);
    // Stays null unless withDefaults is set, so a caller that passes false must not connect it.
    buttons.defaults = nullptr;
    auto* row = new QHBoxLayout;
    if (withDefaults) {
        buttons.defaults = new QPushButton(
            QIcon(QLatin1String(DefaultsIcon)),
            QCoreApplication::translate("KVZSizeConfigLayout", "Standardeinstellung"), dialog);
        KVZButtonRole::set(buttons.defaults, QDialogButtonBox::ResetRole);
        row->addWidget(buttons.defaults);
    }
    // Pushes OK and Abbrechen to the far end, with or without the defaults button in front.
    row->addStretch();
    row->addWidget(buttons.ok);
    row->addWidget(buttons.cancel);
    return row;
}
} // namespace KVZSizeConfigLayout
