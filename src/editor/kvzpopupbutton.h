#pragma once

class QKeyEvent;
class QPoint;
class QToolButton;
class QWidget;

// The arrow button of the editor's input fields: a down arrow with the plain
// cursor, 14 pixels wide at the field's right edge inside the frame, never focused.
// The mouse clicks it; in the field Alt+Down and F4 click it, as in the toolkit's
// drop-down fields.
namespace KVZPopupButton {
QToolButton* create(QWidget* field);
void place(QToolButton* button, QWidget* field);
// Where the pop-up opens: at the mouse when it is on the button, else under the field.
QPoint popupPosition(const QToolButton* button, const QWidget* field);
// Back from the pop-up: the field's window active again and the field focused.
void refocus(QWidget* field);
// F4 or Alt+Down: the keys that open a drop-down.
bool opensPopup(const QKeyEvent& key);
} // namespace KVZPopupButton
