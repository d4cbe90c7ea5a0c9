/*
 * Scrolls vertically only and, whenever the held widget is resized, fits its minimum width to the
 * content.
 */
#include "verticalscrollarea.h"

#include <QEvent>
#include <QScrollBar>

VerticalScrollArea::VerticalScrollArea(QWidget* parent) : QScrollArea(parent)
{
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

// The scroll area watches the widget it holds.
bool VerticalScrollArea::eventFilter(QObject* watched, QEvent* event)
{
    // The bar's width is added even while it is hidden, so its appearance takes no room from the
    // content.
    if (watched == widget() && event->type() == QEvent::Resize)
        setMinimumWidth(widget()->minimumSizeHint().width() + verticalScrollBar()->sizeHint().width());
    return QScrollArea::eventFilter(watched, event);
}
