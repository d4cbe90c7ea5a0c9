#include "kvzfloatingdock.h"

#include <QDockWidget>
#include <QVariant>

namespace {
constexpr const char* PlacedProperty = "kvzPlacedOnce";

QRect globalRect(const QWidget* widget)
{
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}
} // namespace

QRect KVZFloatingDock::besideAnchor(const QSize& size, const QRect& anchor, const QRect& window)
{
    const int width = qMin(size.width(), window.width());
    const int height = qMin(qMax(size.height(), anchor.height()), window.height());
    const bool anchorOnTheRight = anchor.center().x() >= window.center().x();
    int left = anchorOnTheRight ? anchor.left() - width : anchor.right() + 1;
    left = qBound(window.left(), left, window.right() + 1 - width);
    const int top = qBound(window.top(), anchor.top(), window.bottom() + 1 - height);
    return QRect(left, top, width, height);
}

void KVZFloatingDock::open(QDockWidget* dock, const QWidget* anchor)
{
    const QWidget* window = dock->parentWidget() ? dock->parentWidget()->window() : nullptr;
    if (window && dock->isFloating() && !dock->property(PlacedProperty).toBool()) {
        const QRect area = globalRect(window);
        const QRect at = anchor && anchor->isVisible()
                             ? globalRect(anchor)
                             : QRect(area.right() + 1, area.top(), 0, area.height());
        const QSize wanted = dock->sizeHint().expandedTo(dock->minimumSizeHint());
        dock->setGeometry(besideAnchor(wanted, at, area));
        dock->setProperty(PlacedProperty, true);
    }
    dock->show();
    dock->raise();
}
