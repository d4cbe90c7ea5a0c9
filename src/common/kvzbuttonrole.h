#pragma once

#include <QDialogButtonBox>

class QAbstractButton;
class QWidget;

// What a dialog's button does with what is typed into the dialog's fields, told in the
// roles of QDialogButtonBox: a button of a button box has the role the box gives it, any
// other button the role set here. A field holding a text it cannot take holds the user
// who goes to a button that takes the input, and lets go for one that leaves it.
namespace KVZButtonRole {
void set(QAbstractButton* button, QDialogButtonBox::ButtonRole role);

// The widget's role; InvalidRole for a widget that is no button or a button without one.
QDialogButtonBox::ButtonRole of(const QWidget* widget);

// A button that takes the input: OK, Yes, Apply.
bool takesInput(const QWidget* widget);

// A button that goes on without the input: it throws it away (Cancel, No, Discard), puts
// the defaults in its place or only helps.
bool leavesInput(const QWidget* widget);
} // namespace KVZButtonRole
