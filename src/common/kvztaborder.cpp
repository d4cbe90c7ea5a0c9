/*
 * Chains composite widgets in tab order: parts lists the focusable widgets inside one, and follow
 * links them behind the last widget of the one before.
 */
#include "kvztaborder.h"

#include <QWidget>

namespace {
bool takesFocus(const QWidget* widget)
{
    return widget->focusPolicy() != Qt::NoFocus && !widget->focusProxy();
}
} // namespace

namespace KVZTabOrder {
QList<QWidget*> parts(QWidget* widget)
{
    QList<QWidget*> found;
    if (takesFocus(widget))
        found << widget;
    // The focus chain is a ring through the whole window, hence the ancestor test and the stop at
    // the start.
    for (QWidget* next = widget->nextInFocusChain(); next != widget; next = next->nextInFocusChain()) {
        if (widget->isAncestorOf(next) && takesFocus(next))
            found << next;
    }
    return found;
}

QWidget* follow(QWidget* before, QWidget* widget)
{
    QWidget* last = before;
    // The list is complete before setTabOrder changes the chain it was read from.
    for (QWidget* part : parts(widget)) {
        QWidget::setTabOrder(last, part);
        last = part;
    }
    return last;
}

void chain(const QList<QWidget*>& widgets)
{
    QWidget* last = widgets.value(0);
    for (int i = 1; i < widgets.size(); ++i)
        last = follow(last, widgets.at(i));
}
} // namespace KVZTabOrder
