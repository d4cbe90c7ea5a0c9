#include "kvznumberboxguard.h"

#include "kvzleavingkeys.h"
#include "kvzinvalidvalue.h"
#include "kvznumberbox.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QDialog>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QTimer>

namespace {
const char* const Discarding = "kvzDiscardsInput";
const char* const Value = "value";

// Whether the focus went where the user sent it, rather than to another window, a pop-up
// or nowhere for a while.
bool userLeaves(Qt::FocusReason reason)
{
    switch (reason) {
    case Qt::MouseFocusReason:
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
        return true;
    default:
        return false;
    }
}
} // namespace

// Takes the mouse press that moved the focus out of a refused box, so that the click does
// not go on to the widget (the dialog's OK) while the box is kept.
class KVZNumberBoxGuard::PressSwallower : public QObject
{
public:
    using QObject::QObject;

    void arm()
    {
        qApp->installEventFilter(this);
        // The press follows the focus change at once; nothing else is taken.
        QTimer::singleShot(0, this, [this] { qApp->removeEventFilter(this); });
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick)
            return false;
        qApp->removeEventFilter(this);
        return true;
    }
};

KVZNumberBoxGuard::KVZNumberBoxGuard(QDialog* dialog) : QObject(dialog), swallower(new PressSwallower(this))
{
}

void KVZNumberBoxGuard::guard(QDialog* dialog)
{
    auto* guard = dialog->findChild<KVZNumberBoxGuard*>(QString(), Qt::FindDirectChildrenOnly);
    if (!guard)
        guard = new KVZNumberBoxGuard(dialog);
    for (QAbstractSpinBox* box : dialog->findChildren<QAbstractSpinBox*>()) {
        // A dialog opened from this one guards its own boxes.
        if (!KVZNumberBox::isNumberBox(box) || box->window() != dialog)
            continue;
        KVZNumberBox::keepTyped(box);
        box->installEventFilter(guard);
    }
}

void KVZNumberBoxGuard::setDiscarding(QAbstractButton* button)
{
    button->setProperty(Discarding, true);
}

bool KVZNumberBoxGuard::eventFilter(QObject* object, QEvent* event)
{
    auto* box = qobject_cast<QAbstractSpinBox*>(object);
    if (!box)
        return false;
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
    if (target && target->property(Discarding).toBool()) {
        box->setProperty(Value, valuesBefore.value(box, box->property(Value)));
        return false;
    }
    if (!userLeaves(event->reason()))
        return true; // the text waits for the user's return
    KVZInvalidValue::warn(box);
    box->setFocus(event->reason());
    if (event->reason() == Qt::MouseFocusReason)
        swallower->arm();
    return true;
}
