/*
 * Splits the input arriving while a message box is in front into what the box gets and what is put
 * by. atTheWindow notes the focus first, since answers() lets Space through by that mark, then
 * hands the key presses it turns away to KVZHeldKeys, with the widget that typing went to when the
 * box was made. comesUp and goes bracket the holding.
 */
#include "kvzboxkeys.h"

#include "kvzheldkeys.h"
#include "kvzleavingkeys.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMessageBox>

namespace {
const char FocusedByUser[] = "kvzFocusedByUser";
} // namespace

KVZBoxKeys::KVZBoxKeys(QMessageBox& box) : KVZFrontWindow(&box, false), typedAt(KVZHeldKeys::typingAt()) {}

KVZBoxKeys::~KVZBoxKeys()
{
    goes();
}

bool KVZBoxKeys::isInABox(const QWidget* widget)
{
    return qobject_cast<const QMessageBox*>(widget->window()) != nullptr;
}

bool KVZBoxKeys::answers(const QWidget* receiver, const QKeyEvent& key)
{
    const bool types = kvzIsTypedKey(&key) || key.key() == Qt::Key_Backspace || key.key() == Qt::Key_Delete;
    if (!types)
        return true;
    // The mark is set by noteFocus; without it a Space waits like a letter.
    return key.text() == QLatin1String(" ") && receiver->property(FocusedByUser).toBool();
}

void KVZBoxKeys::noteFocus(QObject* receiver, const QEvent* event)
{
    if (event->type() != QEvent::FocusIn || !receiver->isWidgetType())
        return;
    auto* widget = static_cast<QWidget*>(receiver);
    // The box's own focus as it shows comes before it is active, whatever reason it gives.
    if (isInABox(widget) && widget->isActiveWindow() &&
        kvzFocusLoss(static_cast<const QFocusEvent*>(event)->reason()) == KVZFocusLoss::UserLeaves)
        widget->setProperty(FocusedByUser, true);
}

void KVZBoxKeys::typedBehind(QWidget* receiver, QEvent* typed)
{
    KVZHeldKeys::hold(receiver, *typed);
}

bool KVZBoxKeys::atTheWindow(QWidget* receiver, QEvent* event)
{
    noteFocus(receiver, event);
    switch (event->type()) {
    case QEvent::InputMethodQuery:
        takesInputMethod(event);
        return false;
    case QEvent::InputMethod:
        KVZHeldKeys::hold(typedAt, *event);
        event->accept();
        return true;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
        if (answers(receiver, *static_cast<QKeyEvent*>(event)))
            return false;
        // Only the press is held, so one key is not kept twice. Accepting the ShortcutOverride
        // keeps a shortcut from taking the key, which then comes as a press.
        if (event->type() == QEvent::KeyPress)
            KVZHeldKeys::hold(typedAt, *event);
        event->accept();
        return true;
    default:
        return false;
    }
}

void KVZBoxKeys::comesUp()
{
    holding = true;
    KVZHeldKeys::beginHolding(typedAt);
}

void KVZBoxKeys::goes()
{
    // The destructor calls this too, so the flag keeps a second call from ending the holding
    // twice.
    if (!holding)
        return;
    holding = false;
    KVZHeldKeys::endHolding();
}
