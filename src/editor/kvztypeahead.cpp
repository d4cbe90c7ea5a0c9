/*
 * Passes input that arrives behind a dialog on to the dialog's focus widget, sending copies
 * synchronously so that the order is kept.
 */
#include "kvztypeahead.h"

#include "kvzleavingkeys.h"

#include <QApplication>
#include <QDialog>
#include <QInputMethodEvent>
#include <QKeyEvent>

KVZTypeAhead::KVZTypeAhead(QDialog* dialog) : KVZFrontWindow(dialog, true), dialog(dialog) {}

void KVZTypeAhead::takeWaiting()
{
    // Delivers the queued keys now, so that they pass through typedBehind before the dialog shows.
    QCoreApplication::processEvents();
}

void KVZTypeAhead::typedBehind(QWidget*, QEvent* typed)
{
    // The guarded pointer is null once the dialog has been destroyed.
    QWidget* field = dialog ? dialog->focusWidget() : nullptr;
    if (!field)
        return;
    if (typed->type() == QEvent::InputMethod) {
        QInputMethodEvent text(*static_cast<QInputMethodEvent*>(typed));
        QApplication::sendEvent(field, &text);
        return;
    }
    const auto* key = static_cast<QKeyEvent*>(typed);
    if (!kvzIsTypedKey(key) && key->key() != Qt::Key_Backspace)
        return;
    QKeyEvent handed(*key);
    QApplication::sendEvent(field, &handed);
}
