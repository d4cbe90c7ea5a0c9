#include "kvzheldbackkeys.h"

#include "kvzfrontwindow.h"
#include "kvzinputfilters.h"
#include "kvzkeyrules.h"
#include "kvztypedkeys.h"
#include "kvzusertime.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QInputMethodQueryEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QScopedValueRollback>
#include <QWidget>
#include <QWindow>
#include <private/qguiapplication_p.h>
#include <qpa/qwindowsysteminterface_p.h>

#include <algorithm>
#include <utility>

namespace {
using SystemEvent = QWindowSystemInterfacePrivate::WindowSystemEvent;
using SystemKey = QWindowSystemInterfacePrivate::KeyEvent;

// An input method's text in line among the keys: user input, which a wait that lets none through
// keeps queued as it keeps the keys.
constexpr auto InLine = QWindowSystemInterfacePrivate::EventType(QWindowSystemInterfacePrivate::UserInputEvent | 0x7f);

struct TextInLine : SystemEvent
{
    explicit TextInLine(const QInputMethodEvent& text, ulong composedAt = KVZUserTime::composedAt())
        : SystemEvent(InLine), text(text), composedAt(composedAt)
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

// The combining accent of a dead key; none for another key.
QChar accentOf(int key)
{
    static const std::pair<int, ushort> accents[] = {
        {Qt::Key_Dead_Grave, 0x300},     {Qt::Key_Dead_Acute, 0x301},     {Qt::Key_Dead_Circumflex, 0x302},
        {Qt::Key_Dead_Tilde, 0x303},     {Qt::Key_Dead_Macron, 0x304},    {Qt::Key_Dead_Breve, 0x306},
        {Qt::Key_Dead_Abovedot, 0x307},  {Qt::Key_Dead_Diaeresis, 0x308}, {Qt::Key_Dead_Abovering, 0x30a},
        {Qt::Key_Dead_Doubleacute, 0x30b}, {Qt::Key_Dead_Caron, 0x30c},   {Qt::Key_Dead_Cedilla, 0x327},
        {Qt::Key_Dead_Ogonek, 0x328}};
    for (const auto& [dead, accent] : accents) {
        if (dead == key)
            return QChar(accent);
    }
    return QChar();
}

// Whether the receiver takes an input method's text: a window in front answers for the windows it
// holds back.
bool takesText(QObject* receiver)
{
    QInputMethodQueryEvent query(Qt::ImEnabled);
    QCoreApplication::sendEvent(receiver, &query);
    return query.value(Qt::ImEnabled).toBool();
}

// What takes a key now: the focus, else, while a window of another toolkit has it (the desktop's
// dialog), the focus widget of the window the key was sent to.
QObject* receiverOf(const SystemKey& key)
{
    if (QObject* focus = QGuiApplication::focusObject())
        return focus;
    QWidget* window = key.window ? widgetOf(key.window) : nullptr;
    return window && window->focusWidget() ? window->focusWidget() : window;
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
        if (event->type == QWindowSystemInterfacePrivate::Key) {
            auto& key = static_cast<SystemKey&>(*event);
            if (composes(key) || forwards(key))
                return true;
        }
        return QWindowSystemEventHandler::sendEvent(event);
    }

private:
    // The accent of a dead key that waits for its letter.
    QChar accent;

    // The input method composes as it reads a key, for what has the focus then: a dead key read
    // while nothing there took its text (a menu, a list, no window of the command yet) came on as
    // a key. Where the pair goes takes text, the dead key composes with its letter there: the
    // letter goes on accented, as the input method's text, else the letter alone.
    bool composes(const SystemKey& key)
    {
        if (key.keyType != QEvent::KeyPress || kvzIsModifierKey(key.key))
            return false;
        const QChar waiting = std::exchange(accent, QChar());
        QObject* receiver = receiverOf(key);
        if (const QChar dead = accentOf(key.key); !dead.isNull()) {
            accent = receiver && takesText(receiver) ? dead : QChar();
            return !accent.isNull();
        }
        if (waiting.isNull() || key.unicode.size() != 1)
            return false;
        QInputMethodEvent text;
        text.setCommitString((key.unicode + waiting).normalized(QString::NormalizationForm_C));
        if (text.commitString().size() != 1)
            return false;
        goesOn(TextInLine(text, key.timestamp), receiver);
        return true;
    }

    static void goesOn(const TextInLine& inLine, QObject* receiver = QGuiApplication::focusObject())
    {
        QInputMethodEvent text(inLine.text);
        const QScopedValueRollback<const QEvent*> going(goingOn, &text);
        const ulong keyRead = KVZUserTime::composedAt();
        KVZUserTime::setComposedAt(inLine.composedAt);
        if (receiver)
            QCoreApplication::sendEvent(receiver, &text);
        KVZUserTime::setComposedAt(keyRead);
    }

    static bool forwards(const SystemKey& key)
    {
        const QPointer<QWindow> sentTo = key.window;
        QWindow* modal = nullptr;
        if (!sentTo || !QGuiApplicationPrivate::instance()->isWindowBlocked(sentTo, &modal) || !modal)
            return false;
        // The desktop's dialog is a window of no widget's, modal as it shows: for the dialog that
        // runs it, the last window in front, which comes up after it.
        const QWidget* inFront = widgetOf(modal) ? widgetOf(modal) : KVZFrontWindow::last();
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
