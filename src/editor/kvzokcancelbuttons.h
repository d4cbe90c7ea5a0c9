#pragma once

class QHBoxLayout;
class QWidget;

// Appends the dialogs' "OK" and "Abbrechen" buttons (object names pushButtonOK and
// pushButtonCancel, with their icons) to a button row.
namespace KVZOkCancelButtons {
void add(QHBoxLayout* row, QWidget* dialog);
}
