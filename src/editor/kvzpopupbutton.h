#pragma once

class QToolButton;
class QWidget;

// The arrow button of the editor's input fields: a down arrow with the plain
// cursor, 14 pixels wide at the field's right edge inside the frame, clicked with
// the mouse and never focused.
namespace KVZPopupButton {
QToolButton* create(QWidget* field);
void place(QToolButton* button, QWidget* field);
} // namespace KVZPopupButton
