/*
 * Sorts a dialog's buttons by what they do with the input; a role set by hand is kept as a dynamic
 * property on the button itself, where of() reads it back for both sorting functions.
 */
#include "kvzbuttonrole.h"

#include <QAbstractButton>
#include <QVariant>

namespace {
const char* const RoleProperty = "kvzButtonRole";
}

namespace KVZButtonRole {
void set(QAbstractButton* button, QDialogButtonBox::ButtonRole role)
{
    button->setProperty(RoleProperty, int(role));
}

QDialogButtonBox::ButtonRole of(const QWidget* widget)
{
    const auto* button = qobject_cast<const QAbstractButton*>(widget);
    if (!button)
        return QDialogButtonBox::InvalidRole;
    // The box is asked before the property, so a role from set() does not count for a button whose
    // direct parent is a button box.
    if (auto* box = qobject_cast<const QDialogButtonBox*>(button->parentWidget()))
        return box->buttonRole(const_cast<QAbstractButton*>(button));
    const QVariant role = button->property(RoleProperty);
    return role.isValid() ? QDialogButtonBox::ButtonRole(role.toInt()) : QDialogButtonBox::InvalidRole;
}

bool takesInput(const QWidget* widget)
{
    switch (of(widget)) {
    case QDialogButtonBox::AcceptRole:
    case QDialogButtonBox::YesRole:
    case QDialogButtonBox::ApplyRole:
        return true;
    // ActionRole and InvalidRole are in neither list, so both functions can be false for the same
    // widget.
    default:
        return false;
    }
}

bool leavesInput(const QWidget* widget)
{
    switch (of(widget)) {
    case QDialogButtonBox::RejectRole:
    case QDialogButtonBox::NoRole:
    case QDialogButtonBox::DestructiveRole:
    case QDialogButtonBox::ResetRole:
    case QDialogButtonBox::HelpRole:
        return true;
    default:
        return false;
    }
}
} // namespace KVZButtonRole
