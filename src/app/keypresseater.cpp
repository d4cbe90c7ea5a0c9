#include "keypresseater.h"

#include "kvzdocument.h"
#include "kvzkeyrules.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDialog>
#include <QDockWidget>
#include <QEvent>
#include <QFileDialog>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {
bool isEditingWidget(const QWidget* widget)
{
    if (auto* line = qobject_cast<const QLineEdit*>(widget))
        return !line->isReadOnly();
    if (auto* text = qobject_cast<const QTextEdit*>(widget))
        return !text->isReadOnly();
    if (auto* plain = qobject_cast<const QPlainTextEdit*>(widget))
        return !plain->isReadOnly();
    if (auto* spin = qobject_cast<const QAbstractSpinBox*>(widget))
        return !spin->isReadOnly();
    if (qobject_cast<const QComboBox*>(widget))
        return true;
    if (auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->isCheckable();
    if (auto* view = qobject_cast<const QAbstractItemView*>(widget))
        return view->editTriggers() != QAbstractItemView::NoEditTriggers;
    return false;
}

// A key press that may change a value, or an input method's text.
bool canChange(const QEvent* event, const QWidget* receiver)
{
    if (event->type() == QEvent::KeyPress)
        return !kvzChangesNothing(static_cast<const QKeyEvent*>(event), receiver);
    return event->type() == QEvent::InputMethod &&
           !static_cast<const QInputMethodEvent*>(event)->commitString().isEmpty();
}

// The window itself, its docks and the dialogs opened from it; a menu, a message box or
// a file dialog on the way ends the search.
bool belongsTo(const QWidget* widget, const QWidget* window)
{
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (w == window)
            return true;
        if (!w->isWindow() || qobject_cast<const QDockWidget*>(w))
            continue;
        if (!qobject_cast<const QDialog*>(w) || qobject_cast<const QFileDialog*>(w) ||
            qobject_cast<const QMessageBox*>(w))
            return false;
    }
    return false;
}
} // namespace

KeyPressEater::KeyPressEater(QWidget* window, QObject* parent) : QObject(parent), window(window) {}

KeyPressEater::~KeyPressEater() = default;

bool KeyPressEater::editsDiary(const QWidget* receiver, const QWidget* window)
{
    return receiver && window && isEditingWidget(receiver) && belongsTo(receiver, window);
}

bool KeyPressEater::eventFilter(QObject* watched, QEvent* event)
{
    if (watched->isWidgetType() && canChange(event, static_cast<QWidget*>(watched)) &&
        editsDiary(static_cast<QWidget*>(watched), window))
        KVZDocument::setModified(true);
    return QObject::eventFilter(watched, event);
}
