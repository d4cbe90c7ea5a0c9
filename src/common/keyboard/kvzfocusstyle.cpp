/*
 * Changes a menu bar item's option before the base style paints it, and adds a focus frame to a
 * push button afterwards; other elements pass through unchanged.
 */
#include "kvzfocusstyle.h"

#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStyleOptionMenuItem>
#include <QWidget>

void KVZFocusStyle::drawControl(QStyle::ControlElement element, const QStyleOption* option, QPainter* painter,
                                const QWidget* widget) const
{
    // The menu bar has the focus only while the keys move in it.
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (element == CE_MenuBarItem && item && widget && widget->hasFocus() && (item->state & State_Selected)) {
        // The caller's option is const, so the pressed look goes on a copy.
        QStyleOptionMenuItem chosen = *item;
        chosen.state |= State_Sunken;
        QProxyStyle::drawControl(element, &chosen, painter, widget);
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    if (element != CE_PushButton || !button || !(button->state & State_HasFocus) ||
        !(button->features & (QStyleOptionButton::Flat | QStyleOptionButton::DefaultButton)))
        return;
    QStyleOptionFocusRect frame;
    // Takes over only the base part, with state and palette; the button's rectangle comes along
    // and is replaced next.
    frame.QStyleOption::operator=(*button);
    frame.rect = proxy()->subElementRect(SE_PushButtonFocusRect, button, widget);
    proxy()->drawPrimitive(PE_FrameFocusRect, &frame, painter, widget);
}
