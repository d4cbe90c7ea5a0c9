#include "kvztaborder.h"

#include <QMouseEvent>
#include <QTabBar>
#include <QTabWidget>

namespace {
bool takesFocus(const QWidget* widget)
{
    return widget->focusPolicy() != Qt::NoFocus && !widget->focusProxy();
}

// The widgets around the part that hand their focus on to it, outermost first.
QList<QWidget*> owners(QWidget* part)
{
    QList<QWidget*> found;
    for (QWidget* owner = part->parentWidget(); owner; owner = owner->parentWidget()) {
        if (owner->focusProxy() == part || found.contains(owner->focusProxy()))
            found.prepend(owner);
    }
    return found;
}

// Puts one widget right after `before`. Tab that reaches a widget handing its focus on
// stops at the widget it hands it to, wherever the first stands in the order; so such
// owners go right before their part, each moved alone (the toolkit moves an owner with
// its proxy and every widget in the order between them).
QWidget* place(QWidget* before, QWidget* part)
{
    const QList<QWidget*> around = owners(part);
    QList<QWidget*> proxies;
    for (QWidget* owner : around) {
        proxies << owner->focusProxy();
        owner->setFocusProxy(nullptr);
    }
    QWidget* last = before;
    for (QWidget* owner : around) {
        QWidget::setTabOrder(last, owner);
        last = owner;
    }
    QWidget::setTabOrder(last, part);
    for (int i = 0; i < around.size(); ++i)
        around.at(i)->setFocusProxy(proxies.at(i));
    return part;
}

// Sees the clicks on the tab bar; a left button let go on the shown tab enters its page.
class PageEntry : public QObject
{
public:
    PageEntry(QTabWidget* pages, QTabBar* bar, const QList<QWidget*>& stops)
        : QObject(bar), pages(pages), bar(bar), stops(stops)
    {
        bar->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == bar && event->type() == QEvent::MouseButtonRelease) {
            const auto* click = static_cast<QMouseEvent*>(event);
            if (click->button() == Qt::LeftButton && bar->tabAt(click->pos()) == bar->currentIndex())
                enter(pages->currentWidget());
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void enter(QWidget* page)
    {
        for (QWidget* stop : stops) {
            if (!page || !page->isAncestorOf(stop))
                continue;
            for (QWidget* part : KVZTabOrder::parts(stop)) {
                if (part->isVisible() && part->isEnabled()) {
                    // Moved there without a click on it, the focus is drawn as after Tab.
                    part->window()->setAttribute(Qt::WA_KeyboardFocusChange);
                    part->setFocus(Qt::TabFocusReason);
                    return;
                }
            }
        }
    }

    QTabWidget* pages;
    QTabBar* bar;
    QList<QWidget*> stops;
};
} // namespace

namespace KVZTabOrder {
QList<QWidget*> parts(QWidget* widget)
{
    QList<QWidget*> found;
    if (takesFocus(widget))
        found << widget;
    for (QWidget* next = widget->nextInFocusChain(); next != widget; next = next->nextInFocusChain()) {
        if (widget->isAncestorOf(next) && takesFocus(next))
            found << next;
    }
    return found;
}

QWidget* follow(QWidget* before, QWidget* widget)
{
    QWidget* last = before;
    for (QWidget* part : parts(widget))
        last = place(last, part);
    return last;
}

void chain(const QList<QWidget*>& widgets)
{
    QWidget* last = widgets.value(0);
    for (int i = 1; i < widgets.size(); ++i)
        last = follow(last, widgets.at(i));
}

void enterPageOnClick(QTabWidget* pages, const QList<QWidget*>& stops)
{
    if (auto* bar = pages->findChild<QTabBar*>(QString(), Qt::FindDirectChildrenOnly))
        new PageEntry(pages, bar, stops);
}
} // namespace KVZTabOrder
