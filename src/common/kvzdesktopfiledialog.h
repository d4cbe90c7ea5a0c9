#pragma once

#include <functional>

class QDialog;
class QString;

// The desktop's own dialogs (GNOME's file dialogs and font chooser), which the toolkit's platform
// theme shows in the program's process and which take no key the program hands them. Nothing
// happens where none is the one shown.
namespace KVZDesktopFileDialog {
// Puts the caret of the field with the focus in the dialog shown after its text: a name given
// through QFileDialog::selectFile leaves it before the text, where what the user types on in the
// dialog would go in front of the name.
void caretToEnd();
// Does what Return does in the dialog shown: its default button.
void takeDefault();
// The keys typed for the desktop's dialog before it had the keyboard reach the hidden QDialog that
// runs it, or the widget of it with the focus (KVZFrontWindow): from now on they go to the dialog
// shown as typed, the letters the input method composed too, where its typing goes (the search,
// the location). A save dialog takes the name typed instead through its interface (names), the
// caret after it, so that what is typed on in the dialog follows; from a "/" on, which no name
// takes, the keys go into its field as typed, and the dialog judges the path. Return does what it does in the dialog, Escape stays the QDialog's own; a
// key that types nothing beeps. Qt's own dialog takes the keys as it takes them.
void takeTypedAhead(QDialog& dialog, std::function<void(const QString& name)> names = {});
} // namespace KVZDesktopFileDialog
