/*
 * Plain tests that sort keys and events into classes and keep no state between calls. The key
 * tests build on each other: kvzTypesOn asks kvzIsTypingKey, which asks kvzIsTypedKey, and they
 * leave the question of modifiers to kvzRunsCommand, so a change there shifts them all. The event
 * tests look only at the type, and the focus tests at the reason the toolkit gives. Only
 * kvzTakesInputMethod changes the event it is given.
 */
#include "kvzkeyrules.h"

#include <QFocusEvent>
#include <QInputMethodQueryEvent>
#include <QKeyEvent>
#include <QWidget>

namespace {
// Shift and the keypad flag are not among them, so Shift+A still counts as typing.
constexpr Qt::KeyboardModifiers CommandModifiers = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
} // namespace

bool kvzIsLeavingKey(const QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return true;
    default:
        return false;
    }
}

bool kvzRunsCommand(const QKeyEvent* event)
{
    return event->modifiers() & CommandModifiers;
}

bool kvzIsTypedKey(const QKeyEvent* event)
{
    const QString text = event->text();
    // The empty text is ruled out first, as at(0) needs a character. Return, Tab and Escape carry
    // control characters at most, which isPrint() refuses; a space passes.
    return !text.isEmpty() && text.at(0).isPrint() && !kvzRunsCommand(event);
}

bool kvzIsTypingKey(const QKeyEvent* event)
{
    // Asked by key code, since these two carry no printable text and kvzIsTypedKey refuses them.
    const bool erases = event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete;
    return kvzIsTypedKey(event) || (erases && !kvzRunsCommand(event));
}

bool kvzTakesReturnAsText(const QWidget* field)
{
    // A null field gives false.
    return field && field->isEnabled() && field->testAttribute(Qt::WA_InputMethodEnabled) &&
           (field->inputMethodHints() & Qt::ImhMultiLine);
}

bool kvzIsCaretKey(const QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        return !kvzRunsCommand(event);
    default:
        return false;
    }
}

bool kvzTypesOn(const QKeyEvent* event)
{
    // Shift+Tab comes as Backtab with Shift, which is no command modifier, so it types on;
    // Ctrl+Tab does not.
    const bool tab = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
    return kvzIsTypingKey(event) || kvzIsCaretKey(event) || (tab && !kvzRunsCommand(event));
}

bool kvzIsModifierKey(int key)
{
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_Mode_switch:
        return true;
    default:
        return false;
    }
}

bool kvzIsKeyEvent(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::InputMethod:
        return true;
    default:
        return false;
    }
}

bool kvzTakesInputMethod(QEvent* query)
{
    // The cast is unchecked: the caller must have seen that the type is InputMethodQuery.
    auto* ask = static_cast<QInputMethodQueryEvent*>(query);
    // Only a query for ImEnabled alone is answered. One that asks for more, such as ImEnabled with
    // ImHints, goes on to the widget, as accepting it here would leave the other values unset.
    if (ask->queries() != Qt::ImEnabled)
        return false;
    ask->setValue(Qt::ImEnabled, true);
    ask->accept();
    return true;
}

bool kvzIsInputBesideKeys(QEvent::Type type)
{
    // Mouse moves are not listed, so a hold lets them pass.
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::Shortcut:
    case QEvent::Close:
        return true;
    default:
        return false;
    }
}

KVZFocusLoss kvzFocusLoss(Qt::FocusReason reason)
{
    // Reasons not named here, such as OtherFocusReason from a setFocus() in the program, count as
    // the program's move.
    switch (reason) {
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
    case Qt::MenuBarFocusReason:
        return KVZFocusLoss::Passing;
    case Qt::MouseFocusReason:
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
        return KVZFocusLoss::UserLeaves;
    default:
        return KVZFocusLoss::ProgramMoves;
    }
}

bool kvzFocusPasses(const QEvent* event)
{
    // The type is tested before the cast; a FocusIn gives false whatever its reason.
    return event->type() == QEvent::FocusOut &&
           kvzFocusLoss(static_cast<const QFocusEvent*>(event)->reason()) == KVZFocusLoss::Passing;
}
