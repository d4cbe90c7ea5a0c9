#include "keypresseater.h"

#include "kvzcellwindow.h"
#include "kvzdocument.h"
#include "kvzeditingdialog.h"
#include "kvzinputfilters.h"
#include "kvzkeyrules.h"
#include "kvzshownvalue.h"

#include <QApplication>
#include <QDockWidget>
#include <QEvent>
#include <QWidget>

namespace {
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

// The field whose value a key at the widget may change: the widget, or for a pop-up the field it
// pops up for, its parent or else the field that keeps the focus under it (a completer's list).
QWidget* fieldOf(QWidget* widget)
{
    QWidget* popup = widget->window();
    if (popup->windowType() != Qt::Popup)
        return widget;
    QWidget* owner = popup->parentWidget() ? popup->parentWidget() : QApplication::focusWidget();
    return owner && owner->window() != popup ? fieldOf(owner) : nullptr;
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

bool KeyPressEater::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // The key noted last has been handled once the next input comes.
    if (kvzIsKeyEvent(type) || kvzIsInputBesideKeys(type))
        markIfChanged();
    // A blank acts on a button as its key is let go.
    const bool typed = type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::InputMethod;
    if (typed && watched->isWidgetType())
        note(fieldOf(static_cast<QWidget*>(watched)));
    return QObject::eventFilter(watched, event);
}

void KeyPressEater::note(QWidget* field)
{
    if (!field || !belongsTo(field, window))
        return;
    noted = field;
    valueBefore = KVZShownValue::of(field);
    QMetaObject::invokeMethod(this, &KeyPressEater::markIfChanged, Qt::QueuedConnection);
}

void KeyPressEater::markIfChanged()
{
    if (noted && KVZShownValue::of(noted) != valueBefore)
        KVZDocument::setModified(true);
    noted = nullptr;
}
