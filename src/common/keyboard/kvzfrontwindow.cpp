#include "kvzfrontwindow.h"

#include "kvzclock.h"
#include "kvzheldbackkeys.h"
#include "kvzinputfilters.h"
#include "kvzkeyrules.h"
#include "kvzusertime.h"

#include <QApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QInputMethod>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {
// The windows of the live front windows, in the order they came.
QList<QPointer<QWidget>>& frontWindows()
{
    static QList<QPointer<QWidget>> windows;
    return windows;
}

// The window the user is at: the active one (a pop-up's window for a pop-up), else the one
// in front.
QWidget* windowInFront()
{
    QWidget* active = QApplication::activeWindow();
    if (active && active->windowType() == Qt::Popup)
        active = active->parentWidget() ? active->parentWidget()->window() : nullptr;
    if (active)
        return active;
    if (QWidget* front = KVZFrontWindow::shown())
        return front;
    return QApplication::activeModalWidget();
}

// Whether the other window is the window's own: made from it (its menus, lists and forms) or
// standing over it (a transient of it).
bool belongsTo(const QWidget* other, const QWidget* window)
{
    for (const QWidget* w = other; w; w = w->parentWidget()) {
        if (w == window)
            return true;
    }
    const QWindow* own = window->windowHandle();
    for (const QWindow* handle = other->windowHandle(); own && handle; handle = handle->transientParent()) {
        if (handle == own)
            return true;
    }
    return false;
}
} // namespace

KVZFrontWindow::KVZFrontWindow(QWidget* window, KVZTypedKeys::Kind kind)
    : window(window), kind(kind), cameFrom(windowInFront()), origin(KVZOpeningFocus::origin())
{
    for (QWidget* other : QApplication::topLevelWidgets()) {
        if (other != window)
            windowsBehind.push_back({other, other->isVisible()});
    }
    frontWindows() << window;
    // On the application: a key may go to any widget of those windows, whichever has the
    // focus when it arrives.
    KVZInputFilters::add(this, KVZInputFilters::Stage::InFront);
    KVZHeldBackKeys::forward();
    // From now on: the keys typed while it is made and comes up go by the rule too.
    keys = std::make_unique<KVZTypedKeys::Holder>(kind, window);
    QGuiApplication::inputMethod()->update(Qt::ImEnabled);
}

KVZFrontWindow::~KVZFrontWindow()
{
    if (answered && hadTheFocus)
        waitForTheFocusToMove();
    KVZInputFilters::remove(this);
    frontWindows().removeAll(window);
    frontWindows().removeAll(nullptr);
    keys.reset();
    QGuiApplication::inputMethod()->update(Qt::ImEnabled);
}

QWidget* KVZFrontWindow::shown()
{
    const QList<QPointer<QWidget>>& windows = frontWindows();
    for (auto it = windows.crbegin(); it != windows.crend(); ++it) {
        if (*it && (*it)->isVisible())
            return *it;
    }
    return nullptr;
}

QWidget* KVZFrontWindow::last()
{
    const QList<QPointer<QWidget>>& windows = frontWindows();
    return windows.isEmpty() ? nullptr : windows.last().data();
}

bool KVZFrontWindow::stands(const QWidget* window)
{
    return frontWindows().contains(const_cast<QWidget*>(window));
}

bool KVZFrontWindow::holdsBack(const QWidget* receiver) const
{
    const QWidget* other = receiver->window();
    const auto behind = std::find_if(windowsBehind.begin(), windowsBehind.end(),
                                     [other](const Behind& b) { return b.window == other; });
    if (behind == windowsBehind.end() || belongsTo(other, window))
        return false;
    // One shown since, as a list or a menu made before it and opened at it, is the user's now; one
    // hidden meanwhile still gets the keys typed at it while it showed.
    return behind->shown || !other->isVisible();
}

bool KVZFrontWindow::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // The show event comes before the window shows.
    if (watched == window && type == QEvent::Show) {
        showInFront();
        // A window the user's key or click opened has the keyboard once it shows; one that came
        // unasked once the typing pauses.
        QTimer::singleShot(0, this, [this] {
            comesUnasked() ? activateAtThePause() : bringToFront();
            if (keys)
                keys->windowShows();
        });
    } else if (watched == window && type == QEvent::Hide)
        goes();
    else if (watched == window && type == QEvent::WindowActivate && awaitsThePause)
        activatedBeforeThePause();
    // A key of the window system reaches its window first, then the widget: taken there.
    if (!watched->isWidgetType() || !keys)
        return false;
    auto* receiver = static_cast<QWidget*>(watched);
    if (answered)
        return afterTheAnswer(receiver, event);
    if (receiver->window() == window) {
        if (type == QEvent::InputMethodQuery)
            return kvzTakesInputMethod(event);
        return kvzIsKeyEvent(type) && keys->take(receiver, event);
    }
    return holdsBack(receiver) && behind(receiver, event);
}

bool KVZFrontWindow::behind(QWidget* receiver, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (kvzIsKeyEvent(type))
        return keys->take(receiver, event);
    if (type == QEvent::InputMethodQuery)
        return kvzTakesInputMethod(event);
    // Once, after the window system's own handling of the activation; before the pause the
    // typing goes on at the window it is typed into.
    if (type == QEvent::WindowActivate && receiver->isWindow() && !awaitsThePause)
        QTimer::singleShot(0, this, &KVZFrontWindow::bringToFront);
    if (!event->spontaneous() || !kvzIsInputBesideKeys(type))
        return false;
    if (type == QEvent::MouseButtonPress) {
        KVZUserTime::noteClick(event);
        awaitsThePause = false;
        bringToFront();
    }
    // A close event or a drag left accepted would still act on the widget it was meant for.
    event->ignore();
    return true;
}

void KVZFrontWindow::showInFront()
{
    keysWhenShown = KVZUserTime::keys();

    // Come unasked, it leaves the keyboard where the user types until the pause: the window
    // system goes on sending the keys there, to a window the toolkit's modality does not hold
    // back. One the user asked for is modal: the keys that still reach a window behind it are
    // forwarded (KVZHeldBackKeys).
    if (comesUnasked()) {
        window->setAttribute(Qt::WA_ShowModal, false);
        window->setAttribute(Qt::WA_ShowWithoutActivating);
        awaitsThePause = true;
        clicksWhenShown = KVZUserTime::clicks();
    }
    if (!cameFrom || cameFrom == window)
        cameFrom = windowInFront();
    QWindow* handle = window->windowHandle();
    if (handle && cameFrom && cameFrom != window && cameFrom->windowHandle())
        handle->setTransientParent(cameFrom->windowHandle());
}

void KVZFrontWindow::bringToFront()
{
    // Only the window in front of all: one that came over it keeps its place.
    if (!window || shown() != window)
        return;
    window->raise();
    window->activateWindow();
}

bool KVZFrontWindow::comesUnasked() const
{
    return kind == KVZTypedKeys::Kind::Unasked || kind == KVZTypedKeys::Kind::Refusal;
}

void KVZFrontWindow::activateAtThePause()
{
    if (!window || !awaitsThePause || !window->isVisible())
        return;
    const qint64 left = KVZUserTime::lastKey().at + KVZTypedKeys::PauseMs - KVZClock::steadyMs();
    if (left > 0) {
        QTimer::singleShot(int(std::clamp<qint64>(left, LookAgainMinMs, LookAgainMaxMs)), this,
                           &KVZFrontWindow::activateAtThePause);
        return;
    }
    awaitsThePause = false;
    bringToFront();
}

void KVZFrontWindow::activatedBeforeThePause()
{
    // Clicked by the user; else the window manager gave it the focus of its own accord: it goes
    // back to the window typed into.
    if (KVZUserTime::clicks() != clicksWhenShown) {
        awaitsThePause = false;
        return;
    }
    if (cameFrom && cameFrom != window && cameFrom->isVisible())
        cameFrom->activateWindow();
}

void KVZFrontWindow::goes()
{
    awaitsThePause = false;
    hadTheFocus = window->windowHandle() && QGuiApplication::focusWindow() == window->windowHandle();
    if (hadTheFocus)
        KVZOpeningFocus::giveBack(origin, window);
    answered = true;
    // Answered by a key typed at it, which another window coming up at once follows.
    if (KVZUserTime::keys() != keysWhenShown)
        KVZUserTime::noteAnswered();
}

bool KVZFrontWindow::afterTheAnswer(QWidget* receiver, QEvent* event)
{
    if (receiver->window() != window && !holdsBack(receiver))
        return false;
    const QEvent::Type type = event->type();
    if (kvzIsKeyEvent(type)) {
        if (KVZTypedKeys::isOwn(event))
            return false;
        if (type == QEvent::KeyPress || type == QEvent::InputMethod)
            KVZTypedKeys::typedAfterAnswer(*event);
        event->accept();
        return true;
    }
    // Until the work after the answer goes on, a click acts on nothing.
    if (!event->spontaneous() || !kvzIsInputBesideKeys(type))
        return false;
    event->ignore();
    return true;
}

void KVZFrontWindow::waitForTheFocusToMove()
{
    QWindow* handle = window ? window->windowHandle() : nullptr;
    if (!handle || QGuiApplication::focusWindow() != handle || QCoreApplication::closingDown())
        return;
    QEventLoop loop;
    connect(qApp, &QGuiApplication::focusWindowChanged, &loop, &QEventLoop::quit);
    QTimer::singleShot(FocusMovesMs, &loop, &QEventLoop::quit);
    loop.exec();
}
