/*
 * Remembers the widget that lost the focus to the menu bar and hands the focus back to it when the
 * mouse is pressed elsewhere in that window while no popup is open.
 */
#include "kvzmenubarfocus.h"

#include <QApplication>
#include <QMenuBar>
#include <QMouseEvent>

KVZMenuBarFocus::KVZMenuBarFocus(QMenuBar* bar) : QObject(bar), bar(bar)
{
    connect(qApp, &QApplication::focusChanged, this, &KVZMenuBarFocus::noteFocus);
    qApp->installEventFilter(this);
}

void KVZMenuBarFocus::noteFocus(QWidget* old, QWidget* now)
{
    // Focus arriving from nowhere or from another window leaves the widget remembered earlier in
    // place.
    if (now == bar && old && old != bar && old->window() == bar->window())
        left = old;
}

bool KVZMenuBarFocus::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::MouseButtonPress || QApplication::focusWidget() != bar || !left ||
        QApplication::activePopupWidget() || !watched->isWidgetType())
        return QObject::eventFilter(watched, event);
    auto* target = static_cast<QWidget*>(watched);
    if (target->window() == bar->window() && target != bar && !bar->isAncestorOf(target) &&
        left->isVisible() && left->isEnabled())
        left->setFocus(Qt::MenuBarFocusReason);
    // The press still reaches its target, which may then take the focus itself.
    return QObject::eventFilter(watched, event);
}
