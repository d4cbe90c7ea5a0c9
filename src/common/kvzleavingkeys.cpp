/*
 * Sorts key presses and focus changes by what the user means with them, without keeping any state:
 * leaving a field, typing text, or a focus loss that is only passing.
 */
#include "kvzleavingkeys.h"

#include <QFocusEvent>
#include <QKeyEvent>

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

bool kvzIsTypedKey(const QKeyEvent* event)
{
    const QString text = event->text();
    // Tab and Return carry control characters as text, which do not print; Shift is let through
    // for capitals.
    return !text.isEmpty() && text.at(0).isPrint() &&
           !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

KVZFocusLoss kvzFocusLoss(Qt::FocusReason reason)
{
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
    // Includes OtherFocusReason, which setFocus() gives when called without a reason.
    default:
        return KVZFocusLoss::ProgramMoves;
    }
}

bool kvzFocusPasses(const QEvent* event)
{
    // The type is checked first, since only a focus event may be cast; gaining the focus never
    // counts.
    return event->type() == QEvent::FocusOut &&
           kvzFocusLoss(static_cast<const QFocusEvent*>(event)->reason()) == KVZFocusLoss::Passing;
}
