#include "kvznumberboxguard.h"

#include "kvzbuttonrole.h"
#include "kvzheldclick.h"
#include "kvzinvalidvalue.h"
#include "kvzkeyrules.h"
#include "kvzmessagebox.h"
#include "kvznumberbox.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QDialog>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QShortcutEvent>

namespace {
const char* const Value = "value";

// The focus goes to the button of the mnemonic first; false when the field it was in
// kept it, and the button is not pressed.
bool focusBeforePress(QAbstractButton* button, const QShortcutEvent* shortcut)
{
    if (shortcut->isAmbiguous() || button->focusPolicy() == Qt::NoFocus || button->hasFocus())
        return true;
    button->setFocus(Qt::ShortcutFocusReason);
    return button->hasFocus();
}
} // namespace

KVZNumberBoxGuard::KVZNumberBoxGuard(QDialog* dialog) : QObject(dialog) {}

void KVZNumberBoxGuard::guard(QDialog* dialog)
{
    auto* guard = dialog->findChild<KVZNumberBoxGuard*>(QString(), Qt::FindDirectChildrenOnly);
    if (!guard)
        guard = new KVZNumberBoxGuard(dialog);
    // A dialog opened from this one guards its own boxes and buttons.
    for (QAbstractSpinBox* box : dialog->findChildren<QAbstractSpinBox*>()) {
        if (!KVZNumberBox::isNumberBox(box) || box->window() != dialog)
            continue;
        KVZNumberBox::keepTyped(box);
        box->installEventFilter(guard);
    }
    for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
        if (button->window() == dialog)
            button->installEventFilter(guard);
    }
}

bool KVZNumberBoxGuard::eventFilter(QObject* object, QEvent* event)
{
    if (auto* box = qobject_cast<QAbstractSpinBox*>(object))
        return boxEvent(box, event);
    if (auto* button = qobject_cast<QAbstractButton*>(object); button && event->type() == QEvent::Shortcut) {
        const auto* mnemonic = static_cast<QShortcutEvent*>(event);
        return !focusBeforePress(button, mnemonic) || KVZMessageBox::pressAtOnce(button, *mnemonic);
    }
    return false;
}

bool KVZNumberBoxGuard::boxEvent(QAbstractSpinBox* box, QEvent* event)
{
    switch (event->type()) {
    case QEvent::FocusIn:
        if (KVZNumberBox::readsAsTyped(box))
            valuesBefore.insert(box, box->property(Value));
        return false;
    case QEvent::KeyPress:
        if (!kvzIsLeavingKey(static_cast<const QKeyEvent*>(event)) || KVZNumberBox::readsAsTyped(box))
            return false;
        KVZInvalidValue::warn(box);
        return true;
    case QEvent::FocusOut:
        return !KVZNumberBox::readsAsTyped(box) && refuseLeaving(box, static_cast<QFocusEvent*>(event));
    default:
        return false;
    }
}

// The box holds a text it cannot read and loses the focus. Answers whether the focus-out
// is kept from the box, which would put its last value back in place of the text.
bool KVZNumberBoxGuard::refuseLeaving(QAbstractSpinBox* box, const QFocusEvent* event)
{
    QWidget* target = QApplication::focusWidget();
    if (target && box->isAncestorOf(target))
        return false;
    if (KVZButtonRole::leavesInput(target)) {
        box->setProperty(Value, valuesBefore.value(box, box->property(Value)));
        return false;
    }
    if (kvzFocusLoss(event->reason()) != KVZFocusLoss::UserLeaves)
        return true; // the text waits for the user's return
    KVZInvalidValue::warn(box);
    box->setFocus(event->reason());
    if (event->reason() == Qt::MouseFocusReason)
        KVZHeldClick::holdPress();
    return true;
}
