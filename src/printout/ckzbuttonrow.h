#pragma once

class QHBoxLayout;
class QPushButton;

// The bottom row of the small print dialogs: the defaults button on the left,
// OK and Cancel on the right, each with its icon.
namespace CKzButtonRow {
QHBoxLayout* make(QPushButton* defaults, QPushButton* ok, QPushButton* cancel);
}
