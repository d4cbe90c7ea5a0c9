/*
 * Fills a focus option from the widget's state and lets the widget's style paint it; without the
 * focus nothing is drawn.
 */
#include "kvzfocusframe.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QWidget>

namespace KVZFocusFrame {
void draw(QPainter& painter, const QWidget* widget, const QRect& rect)
{
    QStyleOptionFocusRect frame;
    frame.initFrom(widget);
    if (!frame.state.testFlag(QStyle::State_HasFocus))
        return;
    // Replaces the whole widget's rectangle, which initFrom set.
    frame.rect = rect;
    frame.backgroundColor = widget->palette().color(QPalette::Base);
    widget->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, widget);
}
} // namespace KVZFocusFrame
