#include "keypresseater.h"

#include "kvzcellwindow.h"
#include "kvzdocument.h"
#include "kvzeditingdialog.h"
#include "kvzinputfilters.h"
#include "kvzitemdelegate.h"
#include "kvzkeyrules.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDockWidget>
#include <QEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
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
    if (auto* view = qobject_cast<const QAbstractItemView*>(widget)) {
        // A finished report's tables keep their triggers; their delegate opens no editor.
        const auto* delegate = qobject_cast<const KVZItemDelegate*>(view->itemDelegate());
        return view->editTriggers() != QAbstractItemView::NoEditTriggers &&
               (!delegate || delegate->isEditable());
    }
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

// The window's report editor and the windows opened from it that edit the diary: the editing
// dialogs and the windows of cells. The docks (the report list, the calendar, the search, the
// preview) and the other dialogs (what to print, export or import, a message box, a file
// dialog) store nothing by a key: what such a dialog stores once it is taken marks the diary
// where it is stored.
bool belongsTo(const QWidget* widget, const QWidget* window)
{
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (w == window)
            return true;
        if (qobject_cast<const QDockWidget*>(w))
            return false;
        if (w->isWindow() && !qobject_cast<const KVZEditingDialog*>(w) &&
            !qobject_cast<const KVZCellWindow*>(w))
            return false;
    }
    return false;
}
} // namespace

KeyPressEater::KeyPressEater(QWidget* window, QObject* parent) : QObject(parent), window(window)
{
    KVZInputFilters::add(this, KVZInputFilters::Stage::Marks);
}

KeyPressEater::~KeyPressEater()
{
    KVZInputFilters::remove(this);
}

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
