#pragma once

class QString;

// The desktop's own file dialog (GNOME's), which the toolkit's platform theme shows in the
// program's process and which takes no key the program hands it. Nothing happens where it is not
// the one shown.
namespace KVZDesktopFileDialog {
// Puts the caret of the field with the focus in the dialog shown after its text: a name given
// through QFileDialog::selectFile leaves it before the text, where what the user types on in the
// dialog would go in front of the name.
void caretToEnd();
// Types the text into the field with the focus in the dialog shown, at its caret, as a key there
// would; eraseBack is its Backspace.
void typeOn(const QString& text);
void eraseBack();
// Does what Return does in the dialog shown: its default button.
void takeDefault();
} // namespace KVZDesktopFileDialog
