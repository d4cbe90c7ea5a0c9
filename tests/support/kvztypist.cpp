#include "kvztypist.h"

#include "kvzclock.h"
#include "kvztestsupport.h"
#include "kvztypedkeys.h"
#include "kvzusertime.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QInputMethodQueryEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QtTest>
#include <qpa/qwindowsysteminterface.h>

#include <memory>

namespace {
// The window the window system sends keys to: the focus window, once it shows. Without one,
// the focus goes where a window manager gives it: to a modal window, else back to the window
// typed at last, or to the one it stood over when it has gone.
QWindow* keyWindow()
{
    static QPointer<QWindow> typedAt, under;
    QWindow* window = QGuiApplication::focusWindow();
    // A pop-up takes the focus only while it is open; closed, it leaves it to the window it
    // opened over.
    if (window && window->type() == Qt::Popup && !window->isVisible()) {
        QWidget* active = QApplication::activeWindow();
        window = active && active->windowType() != Qt::Popup ? active->windowHandle() : nullptr;
    }
    if (window && window->isVisible()) {
        under = window->transientParent();
        return typedAt = window;
    }
    QWindow* next = QGuiApplication::modalWindow();
    if (!next)
        next = typedAt && typedAt->isVisible() ? typedAt.data() : under.data();
    if (next && next->isVisible())
        next->requestActivate();
    return nullptr;
}

// While the program is busy, the keys are queued, each paceMs after the one before.
qint64 busyPace = -1;

// The window system's time of a key typed now: the steady clock's, which a test moves.
void deliver(QWindow* window, QEvent::Type type, Qt::Key key, Qt::KeyboardModifiers modifiers,
             const QString& text)
{
    const auto time = ulong(KVZClock::steadyMs());
    // Through the window system's queue, as a real one delivers it.
    QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(
        window, time, type, key, modifiers, text);
    if (busyPace < 0) {
        QWindowSystemInterface::flushWindowSystemEvents();
        return;
    }
    if (type == QEvent::KeyPress)
        KVZClock::setSteadyMs(KVZClock::steadyMs() + busyPace);
}

// The dead key of a combining accent.
Qt::Key deadKeyOf(QChar accent)
{
    switch (accent.unicode()) {
    case 0x300:
        return Qt::Key_Dead_Grave;
    case 0x302:
        return Qt::Key_Dead_Circumflex;
    case 0x303:
        return Qt::Key_Dead_Tilde;
    case 0x308:
        return Qt::Key_Dead_Diaeresis;
    default:
        return Qt::Key_Dead_Acute;
    }
}

enum Stroke
{
    PressAndRelease,
    PressOnly,
    ReleaseOnly
};

bool sendKey(Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text,
             Stroke stroke = PressAndRelease)
{
    QWindow* window = keyWindow();
    if (!window)
        return false;
    if (stroke != ReleaseOnly)
        deliver(window, QEvent::KeyPress, key, modifiers, text);
    if (stroke == PressOnly)
        return true;
    if (QWindow* now = keyWindow()) // the press may have closed the window
        deliver(now, QEvent::KeyRelease, key, modifiers, text);
    return true;
}
// A press or a release of the left button at the widget, as the window system sends it.
bool sendClick(QWidget* widget, const QPoint& at, QEvent::Type type)
{
    QWindow* window = widget && widget->isVisible() ? widget->window()->windowHandle() : nullptr;
    if (!window)
        return false;
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::SynchronousDelivery>(
        window, ulong(KVZClock::steadyMs()), widget->mapTo(widget->window(), at), widget->mapToGlobal(at), held,
        Qt::LeftButton, type);
    return true;
}
} // namespace

namespace KvzTest {
void atPaceAndLate()
{
    QTest::addColumn<bool>("late");
    QTest::newRow("at pace") << false;
    QTest::newRow("got to late") << true;
}

Typist::Typist()
{
    static QByteArray lastCase;
    const QByteArray testCase = QByteArray(QTest::currentTestFunction()) + '/' + QTest::currentDataTag();
    if (testCase == lastCase)
        return;
    lastCase = testCase;
    userPauses();
}

Typist& Typist::type(const QString& text)
{
    for (const QChar c : text) {
        const auto key = Qt::Key(c.toUpper().unicode());
        if (!c.isUpper()) {
            steps << [key, c] { return sendKey(key, Qt::NoModifier, QString(c)); };
            continue;
        }
        // A capital as the window system sends it: Shift goes down first and up after.
        steps << [] { return sendKey(Qt::Key_Shift, Qt::ShiftModifier, QString(), PressOnly); };
        steps << [key, c] { return sendKey(key, Qt::ShiftModifier, QString(c)); };
        steps << [] { return sendKey(Qt::Key_Shift, Qt::NoModifier, QString(), ReleaseOnly); };
    }
    return *this;
}

Typist& Typist::compose(const QString& text)
{
    for (const QChar c : text) {
        steps << [c] {
            QWindow* window = keyWindow();
            QObject* target = window ? QGuiApplication::focusObject() : nullptr;
            if (!target)
                return false;
            // The input method composes only for what takes its text; elsewhere the dead key and
            // the letter come as keys.
            QInputMethodQueryEvent takes(Qt::ImEnabled);
            QCoreApplication::sendEvent(target, &takes);
            if (!takes.value(Qt::ImEnabled).toBool()) {
                const QString parts = c.decomposition();
                const QChar letter = parts.isEmpty() ? c : parts.at(0);
                const Qt::Key dead = deadKeyOf(parts.size() > 1 ? parts.at(1) : QChar());
                deliver(window, QEvent::KeyPress, dead, Qt::NoModifier, QString());
                deliver(window, QEvent::KeyRelease, dead, Qt::NoModifier, QString());
                return sendKey(Qt::Key(letter.toUpper().unicode()), Qt::NoModifier, QString(letter));
            }
            // Composed as the window system reads the letter's key, typed now.
            KVZUserTime::setComposedAt(ulong(KVZClock::steadyMs()));
            QInputMethodEvent composed;
            composed.setCommitString(QString(c));
            QCoreApplication::sendEvent(target, &composed);
            KVZUserTime::setComposedAt(0);
            if (busyPace >= 0)
                KVZClock::setSteadyMs(KVZClock::steadyMs() + busyPace);
            return true;
        };
    }
    return *this;
}

Typist& Typist::typeComposed(const QString& text)
{
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('[') && i + 2 < text.size())
            compose(text.mid(++i, 1)), ++i;
        else
            type(text.mid(i, 1));
    }
    return *this;
}

Typist& Typist::press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    const QString text = key == Qt::Key_Return || key == Qt::Key_Enter ? QStringLiteral("\r")
                         : key == Qt::Key_Escape                       ? QStringLiteral("\x1b")
                         : key == Qt::Key_Space                        ? QStringLiteral(" ")
                         : key == Qt::Key_Tab                          ? QStringLiteral("\t")
                                                                       : QString();
    const bool alt = modifiers & Qt::AltModifier;
    // With Alt as the window system sends it: Alt goes down first and up after.
    if (alt)
        steps << [] { return sendKey(Qt::Key_Alt, Qt::AltModifier, QString(), PressOnly); };
    steps << [=] { return sendKey(key, modifiers, alt ? QString() : text); };
    if (alt)
        steps << [] { return sendKey(Qt::Key_Alt, Qt::NoModifier, QString(), ReleaseOnly); };
    return *this;
}

Typist& Typist::key(const QString& named)
{
    if (named == QLatin1String("\b"))
        return press(Qt::Key_Backspace);
    if (named.startsWith('^'))
        return press(Qt::Key(named.at(1).unicode()), Qt::ControlModifier);
    if (named.startsWith('['))
        return compose(named.mid(1, 1));
    return type(named);
}

Typist& Typist::pause()
{
    return then(userPauses);
}

Typist& Typist::waitFor(std::function<bool()> seen)
{
    steps << std::move(seen);
    return *this;
}

Typist& Typist::busy(qint64 paceMs)
{
    busyFrom = steps.size();
    steps << [paceMs] {
        busyPace = paceMs;
        return true;
    };
    return *this;
}

Typist& Typist::getsTo(qint64 lateMs)
{
    QList<std::function<bool()>> meanwhile = steps.mid(busyFrom);
    steps.erase(steps.begin() + busyFrom, steps.end());
    busyFrom = -1;
    auto taken = std::make_shared<int>(0);
    steps << [meanwhile, lateMs, taken] {
        for (; *taken < meanwhile.size(); ++*taken) {
            if (!meanwhile.at(*taken)())
                return false;
        }
        busyPace = -1;
        KVZClock::setSteadyMs(KVZClock::steadyMs() + lateMs);
        return true;
    };
    return *this;
}

void Typist::typeWhileBlocked(qint64 paceMs)
{
    busyPace = paceMs;
    for (const std::function<bool()>& step : qAsConst(steps))
        step();
    steps.clear();
    busyPace = -1;
}

Typist& Typist::click(std::function<QWidget*()> widget, int times, std::function<QPoint(const QWidget*)> at)
{
    for (int i = 0; i < times; ++i) {
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            steps << [widget, at, type] {
                QWidget* target = widget();
                return sendClick(target, target && at ? at(target) : target ? target->rect().center() : QPoint(),
                                 type);
            };
        }
    }
    return *this;
}

Typist& Typist::windowManagerFocuses(std::function<QWidget*()> widget)
{
    steps << [widget] {
        QWidget* target = widget();
        QWindow* window = target && target->isVisible() ? target->window()->windowHandle() : nullptr;
        if (window)
            QWindowSystemInterface::handleWindowActivated<QWindowSystemInterface::SynchronousDelivery>(
                window);
        return window != nullptr;
    };
    return *this;
}

Typist& Typist::then(std::function<void()> action)
{
    steps << [action = std::move(action)] {
        action();
        return true;
    };
    return *this;
}

void Typist::start()
{
    QTimer::singleShot(0, this, &Typist::step);
}

bool Typist::done() const
{
    return steps.isEmpty() && running == 0;
}

void Typist::step()
{
    if (steps.isEmpty())
        return;
    const std::function<bool()> next = steps.takeFirst();
    // The next turn is asked for first: this key may run an event loop of its own (a box, a
    // dialog), in which the user types on.
    QTimer::singleShot(0, this, &Typist::step);
    ++running;
    if (!next())
        steps.prepend(next);
    --running;
}
} // namespace KvzTest
