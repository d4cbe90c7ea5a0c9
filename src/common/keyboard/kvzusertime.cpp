#include "kvzusertime.h"

#include "kvzclock.h"
#include "kvzkeyrules.h"

#include <QAbstractButton>
#include <QApplication>
#include <QInputEvent>
#include <QPointer>
#include <QWindow>

namespace {
const char OnScreenSince[] = "kvzOnScreenSince";
// Input the program gets to later than this is taken for a window system's clock that began
// anew (its 32 bits of milliseconds ran over), not for input that waited.
constexpr qint64 LongestWaitMs = 3600 * 1000;

struct Clocks
{
    bool learned = false;
    qint64 offset = 0; // steady time minus the window system's
    KVZUserTime::Key lastKey;
    int clicks = 0;
};

Clocks& clocks()
{
    static Clocks c;
    return c;
}

bool isInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
        return true;
    default:
        return false;
    }
}

// The window system's time of the event, 0 for none.
ulong windowSystemTime(const QEvent& event)
{
    return isInput(event.type()) ? static_cast<const QInputEvent&>(event).timestamp() : 0;
}

void learn(ulong time, qint64 now)
{
    Clocks& c = clocks();
    const qint64 offset = now - qint64(time);
    if (!c.learned || offset < c.offset || offset - c.offset > LongestWaitMs)
        c.offset = offset;
    c.learned = true;
}

void noteOnScreen(QWindow* window, bool exposed)
{
    if (!exposed)
        window->setProperty(OnScreenSince, QVariant());
    else if (!window->property(OnScreenSince).isValid())
        window->setProperty(OnScreenSince, KVZClock::steadyMs());
}

class Watch : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::Expose && receiver->isWindowType()) {
            auto* window = static_cast<QWindow*>(receiver);
            noteOnScreen(window, window->isExposed());
        } else if (type == QEvent::Hide && receiver->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(receiver);
            if (widget->isWindow() && widget->windowHandle())
                noteOnScreen(widget->windowHandle(), false);
        } else if ((type == QEvent::KeyPress || type == QEvent::ShortcutOverride) &&
                   KVZUserTime::hasItsTime(*event)) {
            // The override comes first, and may act already (a list's Return).
            const auto* key = static_cast<const QKeyEvent*>(event);
            if (!kvzIsModifierKey(key->key())) {
                const auto* button = qobject_cast<const QAbstractButton*>(receiver);
                clocks().lastKey = {KVZUserTime::of(*event), kvzTypesOn(key) && !button};
            }
        } else if (type == QEvent::MouseButtonPress && event->spontaneous()) {
            KVZUserTime::noteClick();
        }
        if (const ulong time = windowSystemTime(*event); time && event->spontaneous())
            learn(time, KVZClock::steadyMs());
        return false;
    }
};
} // namespace

void KVZUserTime::watch()
{
    static QPointer<Watch> watching;
    if (watching || !qApp)
        return;
    watching = new Watch(qApp);
    qApp->installEventFilter(watching);
}

qint64 KVZUserTime::of(const QEvent& event)
{
    const qint64 now = KVZClock::steadyMs();
    const ulong time = windowSystemTime(event);
    if (!time)
        return now;
    learn(time, now);
    return qMin(now, qint64(time) + clocks().offset);
}

bool KVZUserTime::hasItsTime(const QEvent& event)
{
    return windowSystemTime(event) != 0;
}

int KVZUserTime::clicks()
{
    return clocks().clicks;
}

void KVZUserTime::noteClick()
{
    ++clocks().clicks;
    clocks().lastKey.typing = false;
}

KVZUserTime::Key KVZUserTime::lastKey()
{
    return clocks().lastKey;
}

qint64 KVZUserTime::onScreenSince(const QWidget* widget)
{
    const QWindow* window = widget ? widget->window()->windowHandle() : nullptr;
    const QVariant since = window ? window->property(OnScreenSince) : QVariant();
    return since.isValid() ? since.toLongLong() : NotYet;
}
