#include "kvzheldbackkeys.h"

#include "kvzfrontwindow.h"
#include "kvzinputfilters.h"
#include "kvztypedkeys.h"
#include "kvzusertime.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QScopedValueRollback>
#include <QWidget>
#include <QWindow>
#include <private/qguiapplication_p.h>
#include <qpa/qwindowsysteminterface_p.h>

#include <algorithm>

namespace {
using SystemEvent = QWindowSystemInterfacePrivate::WindowSystemEvent;
using SystemKey = QWindowSystemInterfacePrivate::KeyEvent;

// An input method's text in line among the keys: user input, which a wait that lets none through
// keeps queued as it keeps the keys.
constexpr auto InLine = QWindowSystemInterfacePrivate::EventType(QWindowSystemInterfacePrivate::UserInputEvent | 0x7f);

struct TextInLine : SystemEvent
{
    explicit TextInLine(const QInputMethodEvent& text)
        : SystemEvent(InLine), text(text), composedAt(KVZUserTime::composedAt())
    {
    }
    QInputMethodEvent text;
    ulong composedAt; // typed then, whenever the program gets to it
};

// The text going on now, which stays in line.
const QEvent* goingOn = nullptr;

QWidget* widgetOf(const QWindow* window)
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    const auto it = std::find_if(windows.begin(), windows.end(),
                                 [window](const QWidget* w) { return w->windowHandle() == window; });
    return it == windows.end() ? nullptr : *it;
}

QKeyEvent keyOf(QEvent::Type type, const SystemKey& key)
{
    QKeyEvent typed(type, key.key, key.modifiers, key.nativeScanCode, key.nativeVirtualKey,
                    key.nativeModifiers, key.unicode, key.repeat, key.repeatCount);
    typed.setTimestamp(key.timestamp);
    return typed;
}

class Forwarder : public QWindowSystemEventHandler
{
public:
    bool sendEvent(SystemEvent* event) override
    {
        if (event->type == InLine) {
            goesOn(static_cast<const TextInLine&>(*event));
            return true;
        }
        if (event->type == QWindowSystemInterfacePrivate::Key && forwards(static_cast<SystemKey&>(*event)))
            return true;
        return QWindowSystemEventHandler::sendEvent(event);
    }

private:
    static void goesOn(const TextInLine& inLine)
    {
        QInputMethodEvent text(inLine.text);
        const QScopedValueRollback<const QEvent*> going(goingOn, &text);
        const ulong keyRead = KVZUserTime::composedAt();
        KVZUserTime::setComposedAt(inLine.composedAt);
        if (QObject* focus = QGuiApplication::focusObject())
            QCoreApplication::sendEvent(focus, &text);
        KVZUserTime::setComposedAt(keyRead);
    }

    static bool forwards(const SystemKey& key)
    {
        const QPointer<QWindow> sentTo = key.window;
        QWindow* modal = nullptr;
        if (!sentTo || !QGuiApplicationPrivate::instance()->isWindowBlocked(sentTo, &modal) || !modal)
            return false;
        const QWidget* inFront = widgetOf(modal);
        QWidget* window = widgetOf(sentTo);
        if (!inFront || !window || !KVZFrontWindow::stands(inFront))
            return false;
        QPointer<QWidget> receiver = QWidget::keyboardGrabber();
        if (!receiver)
            receiver = window->focusWidget() ? window->focusWidget() : window;
        // As the toolkit delivers a key: the override to the window, then to the widget, and the
        // key the same way. The watch of the user's time takes it at the window, the windows in
        // front at the widget.
        if (key.keyType == QEvent::KeyPress) {
            QKeyEvent override = keyOf(QEvent::ShortcutOverride, key);
            KVZInputFilters::offerHeldBack(sentTo, &override);
            if (receiver)
                KVZInputFilters::offerHeldBack(receiver, &override);
        }
        QKeyEvent typed = keyOf(key.keyType, key);
        if (sentTo)
            KVZInputFilters::offerHeldBack(sentTo, &typed);
        if (receiver)
            KVZInputFilters::offerHeldBack(receiver, &typed);
        return true;
    }
};
} // namespace

void KVZHeldBackKeys::forward()
{
    static Forwarder forwarder;
    if (QWindowSystemInterfacePrivate::eventHandler != &forwarder)
        QWindowSystemInterfacePrivate::installWindowSystemEventHandler(&forwarder);
}

bool KVZHeldBackKeys::putsInLine(QEvent* event)
{
    // A held text going on is in line already.
    if (event->type() != QEvent::InputMethod || event == goingOn || KVZTypedKeys::isOwn(event))
        return false;
    const auto& text = static_cast<const QInputMethodEvent&>(*event);
    if (text.commitString().isEmpty() || !QWindowSystemInterfacePrivate::peekWindowSystemEvent(QWindowSystemInterfacePrivate::Key))
        return false;
    forward();
    QWindowSystemInterfacePrivate::handleWindowSystemEvent<QWindowSystemInterface::AsynchronousDelivery>(
        new TextInLine(text));
    event->accept();
    return true;
}
