#pragma once

#include <QEvent>
#include <Qt>

class QKeyEvent;
class QWidget;

// The keyboard's rules, in one place: what a key does to a field, and what a focus change
// means to one. Which keys typed at a box, a form or a hold go on is KVZTypedKeys'.

// Tab, Backtab, Return and the keypad's Enter: the keys with which the user leaves a field
// or a cell and commits what it holds.
bool kvzIsLeavingKey(const QKeyEvent* event);

// A key that types a character: a printable text, without Ctrl, Alt or Meta.
bool kvzIsTypedKey(const QKeyEvent* event);

// A key that edits the text it is typed into: one that types a character, or Backspace or
// Delete without Ctrl, Alt or Meta.
bool kvzIsTypingKey(const QKeyEvent* event);

// Whether Return typed into the field types a line break rather than leaves it: an editable
// multi-line text.
bool kvzTakesReturnAsText(const QWidget* field);

// Home, End and the arrow keys without Ctrl, Alt or Meta: they move the caret in a text, or
// the current cell.
bool kvzIsCaretKey(const QKeyEvent* event);

// A key with which the user goes on typing: one that edits the text (kvzIsTypingKey), Tab,
// Backtab or a caret key. Return, Escape, the function keys and the keys with Ctrl, Alt or Meta
// run a command or answer a question.
bool kvzTypesOn(const QKeyEvent* event);

// A key with Ctrl, Alt or Meta: it runs a command (a shortcut, a mnemonic) rather than types.
bool kvzRunsCommand(const QKeyEvent* event);

// Shift, Ctrl, Alt, AltGr, Meta and the locks: held or pressed for another key, they do nothing
// of their own.
bool kvzIsModifierKey(int key);

// A key's press or release, its shortcut override or an input method's text: what the keyboard
// sends a widget.
bool kvzIsKeyEvent(QEvent::Type type);

// Answers an input method's query whether the widget takes its text, yes: a letter composed with
// a dead key comes as that text, to the rule of typed keys like a key. True when it answered.
bool kvzTakesInputMethod(QEvent* query);

// The user's input besides the keys: clicks, the wheel, touches, drags and drops, shortcuts
// and the window system's close requests.
bool kvzIsInputBesideKeys(QEvent::Type type);

// What the focus going from a field, a cell or a box being typed into means to it.
enum class KVZFocusLoss
{
    // Another window, a pop-up or a menu takes the focus for a while: no leaving, the
    // field keeps what is typed and the typing goes on when the focus comes back.
    Passing,
    // A click elsewhere, Tab, Backtab or a mnemonic: the user leaves the field.
    UserLeaves,
    // The program moves the focus, e.g. to write the report before it shows another.
    ProgramMoves
};

KVZFocusLoss kvzFocusLoss(Qt::FocusReason reason);

// Whether the event is a focus loss that passes: a cell editor keeps it to itself and stays
// open with its text.
bool kvzFocusPasses(const QEvent* event);
