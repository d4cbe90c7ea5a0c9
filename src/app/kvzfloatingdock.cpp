#include "kvzfloatingdock.h"

#include "kvzfrontwindow.h"
#include "kvzinputfilters.h"
#include "kvzopeningfocus.h"

#include <QApplication>
#include <QDockWidget>
#include <QEvent>
#include <QLineEdit>
#include <QVariant>

namespace {
constexpr const char* PlacedProperty = "kvzPlacedOnce";

QRect globalRect(const QWidget* widget)
{
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

// From the command until the floating dock's window is active, the keys the window system still
// sends to the window under it were typed for the dock: they go to it as to a dialog the command
// opened (KVZFrontWindow). The dock active or hidden, or a click elsewhere, ends it.
class KeysForTheDock : public QObject
{
public:
    static constexpr const char* Name = "kvzKeysForTheDock";

    explicit KeysForTheDock(QDockWidget* dock)
        : QObject(dock), dock(dock), inFront(dock, KVZTypedKeys::Kind::Dialog)
    {
        setObjectName(QLatin1String(Name));
        KVZInputFilters::add(this, KVZInputFilters::Stage::InFront);
    }
    ~KeysForTheDock() override { KVZInputFilters::remove(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (watched == dock && (type == QEvent::WindowActivate || type == QEvent::Hide))
            deleteLater();
        // Before the windows in front take the click from the window under the dock.
        else if (type == QEvent::MouseButtonPress && event->spontaneous() && watched->isWidgetType() &&
                 static_cast<QWidget*>(watched)->window() != dock)
            delete this;
        return false;
    }

private:
    QDockWidget* dock;
    KVZFrontWindow inFront;
};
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

void KVZFloatingDock::open(QDockWidget* dock, const QWidget* anchor, Keys keys)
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
    const bool takesKeys = keys == Keys::Taken && dock->widget();
    // The toolkit counts a floating dock active along with its main window (isActiveWindow()); the
    // active window tells whether it has the keyboard.
    if (takesKeys && dock->isWindow() && QApplication::activeWindow() != dock &&
        !dock->findChild<QObject*>(KeysForTheDock::Name, Qt::FindDirectChildrenOnly))
        new KeysForTheDock(dock);
    dock->show();
    dock->raise();
    if (!takesKeys || !KVZOpeningFocus::focusFirstField(dock->widget()))
        return;
    if (auto* line = qobject_cast<QLineEdit*>(dock->focusWidget()))
        line->selectAll();
    dock->activateWindow();
}
