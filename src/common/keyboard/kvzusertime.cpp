#include "kvzusertime.h"

#include "kvzclock.h"
#include "kvzinputfilters.h"
#include "kvzkeyrules.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QInputEvent>
#include <QPointer>
#include <QWindow>

#include <algorithm>
#include <cstring>
#include <deque>
#include <limits>
#include <utility>

namespace {
const char OnScreenSince[] = "kvzOnScreenSince";
// Input the program gets to later than this is taken for a window system's clock that began
// anew (its 32 bits of milliseconds ran over), not for input that waited.
constexpr qint64 LongestWaitMs = 3600 * 1000;
// How long a sample of the clocks' offset counts: a wrong one (input stamped ahead) expires.
constexpr qint64 RecentMs = 2 * 60 * 1000;
// How many window-system times of synthetic input are kept to be recognised.
constexpr std::size_t SyntheticKept = 64;

struct Sample
{
    qint64 at;     // the steady time it was got to
    qint64 offset; // steady time minus the window system's
};

struct Clocks
{
    // The recent samples with rising offsets, the least first: a later one with a smaller offset
    // makes those before it count no more.
    std::deque<Sample> recent;
    KVZUserTime::Key lastKey;
    int keys = 0;
    int clicks = 0;
    std::deque<ulong> synthetic;
    ulong composedAt = 0;
};

Clocks& clocks()
{
    static Clocks c;
    return c;
}

qint64 offset()
{
    const Clocks& c = clocks();
    return c.recent.empty() ? 0 : c.recent.front().offset;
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
    if (event.type() == QEvent::InputMethod)
        return clocks().composedAt;
    return isInput(event.type()) ? static_cast<const QInputEvent&>(event).timestamp() : 0;
}

void noteOnScreen(QWindow* window, bool exposed)
{
    if (!exposed)
        window->setProperty(OnScreenSince, QVariant());
    else if (!window->property(OnScreenSince).isValid())
        window->setProperty(OnScreenSince, KVZClock::steadyMs());
}

// A list's search by the letters typed (QAbstractItemView::keyboardSearch) goes on while the keys
// come within the toolkit's interval by their own times, however late the program gets to them:
// the interval stands open for such a key and is put back at the next event.
class ListSearch
{
public:
    void before(QObject* receiver, const QEvent& event)
    {
        if (kept >= 0)
            QApplication::setKeyboardInputInterval(std::exchange(kept, -1));
        auto* list = qobject_cast<QAbstractItemView*>(receiver);
        if (event.type() != QEvent::KeyPress || !list || !KVZUserTime::hasItsTime(event) ||
            static_cast<const QKeyEvent&>(event).text().isEmpty())
            return;
        const qint64 at = KVZUserTime::of(event);
        if (list == last && at - lastAt <= QApplication::keyboardInputInterval()) {
            kept = QApplication::keyboardInputInterval();
            QApplication::setKeyboardInputInterval(std::numeric_limits<int>::max());
        }
        last = list;
        lastAt = at;
    }

private:
    QPointer<QAbstractItemView> last;
    qint64 lastAt = 0;
    int kept = -1; // the interval to put back
};

class Watch : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        listSearch.before(receiver, *event);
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
            // The override comes first, and may act already (a list's Return). A key at a button
            // of a window gone from the screen was typed on after its answer.
            const auto* key = static_cast<const QKeyEvent*>(event);
            if (!kvzIsModifierKey(key->key())) {
                const auto* button = qobject_cast<const QAbstractButton*>(receiver);
                const bool atAButton = button && button->isVisible();
                if (type == QEvent::KeyPress)
                    ++clocks().keys;
                const qint64 at = KVZUserTime::of(*event);
                clocks().lastKey = {at, kvzTypesOn(key) && !atAButton, false, at};
            }
        } else if ((type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) &&
                   event->spontaneous()) {
            KVZUserTime::noteClick(event);
        }
        if (const ulong time = windowSystemTime(*event); time && event->spontaneous())
            KVZUserTime::learn(time, KVZClock::steadyMs());
        return false;
    }

private:
    ListSearch listSearch;
};

// Notes the keys, clicks and pointer moves that another program sent through the X server (the
// event's type has its highest bit set), and the time of each key read, which the input method
// composes its text from as it is read. The time lies at the same place in each of them.
class NativeInput : public QAbstractNativeEventFilter
{
public:
    bool nativeEventFilter(const QByteArray& eventType, void* message, long*) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto* bytes = static_cast<const uchar*>(message);
        constexpr uchar Sent = 0x80;
        constexpr uchar KeyPress = 2;
        constexpr uchar MotionNotify = 6;
        const uchar type = bytes[0] & uchar(~Sent);
        if (type < KeyPress || type > MotionNotify)
            return false;
        quint32 time = 0;
        std::memcpy(&time, bytes + 4, sizeof time);
        if (bytes[0] & Sent)
            KVZUserTime::noteSynthetic(time);
        if (type == KeyPress)
            KVZUserTime::setComposedAt(time);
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
    KVZInputFilters::add(watching, KVZInputFilters::Stage::Watch);
    static NativeInput native;
    qApp->installNativeEventFilter(&native);
}

qint64 KVZUserTime::of(const QEvent& event)
{
    const qint64 now = KVZClock::steadyMs();
    const ulong time = windowSystemTime(event);
    if (!time)
        return now;
    learn(time, now);
    return qMin(now, qint64(time) + offset());
}

bool KVZUserTime::hasItsTime(const QEvent& event)
{
    return windowSystemTime(event) != 0;
}

int KVZUserTime::clicks()
{
    return clocks().clicks;
}

void KVZUserTime::noteClick(const QEvent* click)
{
    ++clocks().clicks;
    clocks().lastKey.inputAt = click ? of(*click) : KVZClock::steadyMs();
    clocks().lastKey.typing = false;
    clocks().lastKey.answered = false;
}

KVZUserTime::Key KVZUserTime::lastKey()
{
    return clocks().lastKey;
}

int KVZUserTime::keys()
{
    return clocks().keys;
}

void KVZUserTime::noteAnswered()
{
    clocks().lastKey.answered = true;
}

qint64 KVZUserTime::onScreenSince(const QWidget* widget)
{
    const QWindow* window = widget ? widget->window()->windowHandle() : nullptr;
    const QVariant since = window ? window->property(OnScreenSince) : QVariant();
    return since.isValid() ? since.toLongLong() : NotYet;
}

ulong KVZUserTime::composedAt()
{
    return clocks().composedAt;
}

void KVZUserTime::setComposedAt(ulong windowSystemTime)
{
    clocks().composedAt = windowSystemTime;
}

void KVZUserTime::noteSynthetic(ulong windowSystemTime)
{
    std::deque<ulong>& synthetic = clocks().synthetic;
    synthetic.push_back(windowSystemTime);
    if (synthetic.size() > SyntheticKept)
        synthetic.pop_front();
}

void KVZUserTime::learn(ulong windowSystemTime, qint64 steadyNow)
{
    Clocks& c = clocks();
    if (std::find(c.synthetic.begin(), c.synthetic.end(), windowSystemTime) != c.synthetic.end())
        return;
    const qint64 sample = steadyNow - qint64(windowSystemTime);
    if (!c.recent.empty() && sample - offset() > LongestWaitMs)
        c.recent.clear();
    while (!c.recent.empty() && c.recent.back().offset >= sample)
        c.recent.pop_back();
    c.recent.push_back({steadyNow, sample});
    while (c.recent.size() > 1 && c.recent.front().at < steadyNow - RecentMs)
        c.recent.pop_front();
}
