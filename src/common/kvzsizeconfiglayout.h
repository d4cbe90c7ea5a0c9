#pragma once

#include <QString>

class QBoxLayout;
class QDialog;
class QPushButton;
class QSpinBox;
class QWidget;

// The shared build of the two size settings dialogs: an explanation, a labelled spin box
// and the button row "Standardeinstellung" ... "OK" "Abbrechen".
namespace KVZSizeConfigLayout {
struct Buttons
{
    QPushButton* ok;
    QPushButton* cancel;
    QPushButton* defaults;
};

// The column with the explanation, the row (margins 4, 20, 4, 10) with the label and
// the spin box, and a closing stretch.
QBoxLayout* settingsColumn(QDialog* dialog, const QString& explanation, const QString& label, QSpinBox* spin);
// The button row; the three buttons are created as children of the dialog.
QBoxLayout* buttonRow(QDialog* dialog, Buttons& buttons, bool withDefaults);
} // namespace KVZSizeConfigLayout
