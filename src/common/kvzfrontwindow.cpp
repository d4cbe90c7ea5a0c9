#include "kvzfrontwindow.h"

#include "kvzuserinput.h"

#include <QApplication>
#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodQueryEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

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
} // namespace

KVZFrontWindow::KVZFrontWindow(QWidget* window, bool fromNow)
    : window(window), cameFrom(windowInFront()), fromNow(fromNow)
{
    for (QWidget* other : QApplication::topLevelWidgets()) {
        if (other != window)
            windowsBehind << other;
    }
    frontWindows() << window;
    // On the application: a key may go to any widget of those windows, whichever has the
    // focus when it arrives.
    qApp->installEventFilter(this);
    if (fromNow)
        QGuiApplication::inputMethod()->update(Qt::ImEnabled);
}

KVZFrontWindow::~KVZFrontWindow()
{
    qApp->removeEventFilter(this);
    frontWindows().removeAll(window);
    frontWindows().removeAll(nullptr);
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

bool KVZFrontWindow::holds() const
{
    return window && (fromNow || window->isVisible());
}

bool KVZFrontWindow::holdsBack(const QWidget* receiver) const
{
    const QWidget* other = receiver->window();
    for (const QPointer<QWidget>& behind : windowsBehind) {
        if (behind == other)
            return true;
    }
    return false;
}

void KVZFrontWindow::takesInputMethod(QEvent* query)
{
    auto* ask = static_cast<QInputMethodQueryEvent*>(query);
    if (ask->queries() & Qt::ImEnabled)
        ask->setValue(Qt::ImEnabled, true);
}

bool KVZFrontWindow::atTheWindow(QWidget*, QEvent*)
{
    return false;
}

bool KVZFrontWindow::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // The show event comes before the window shows.
    if (watched == window && type == QEvent::Show)
        showInFront();
    else if (watched == window && type == QEvent::Hide)
        giveTheFocusBack();
    // A key of the window system reaches its window first, then the widget: taken there.
    if (!watched->isWidgetType() || !holds())
        return false;
    auto* receiver = static_cast<QWidget*>(watched);
    if (receiver->window() == window)
        return atTheWindow(receiver, event);
    return holdsBack(receiver) && behind(receiver, event);
}

bool KVZFrontWindow::behind(QWidget* receiver, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::InputMethod:
        typedBehind(receiver, event);
        Q_FALLTHROUGH();
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
        // Taken as a key, so that no shortcut of the window behind acts on it.
        event->accept();
        return true;
    case QEvent::InputMethodQuery:
        takesInputMethod(event);
        return false;
    case QEvent::WindowActivate:
        // Once, after the window system's own handling of the activation.
        if (receiver->isWindow())
            QTimer::singleShot(0, this, &KVZFrontWindow::bringToFront);
        return false;
    default:
        break;
    }
    if (!event->spontaneous() || !kvzIsInputBesideKeys(event->type()))
        return false;
    if (event->type() == QEvent::MouseButtonPress)
        bringToFront();
    // A close event left accepted would still close the widget it was meant for.
    event->ignore();
    return true;
}

void KVZFrontWindow::showInFront()
{
    // Without the toolkit's modality, which a dialog's exec() asks for.
    window->setAttribute(Qt::WA_ShowModal, false);
    if (!cameFrom || cameFrom == window)
        cameFrom = windowInFront();
    QWindow* handle = window->windowHandle();
    if (handle && cameFrom && cameFrom != window && cameFrom->windowHandle())
        handle->setTransientParent(cameFrom->windowHandle());
    comesUp();
    QGuiApplication::inputMethod()->update(Qt::ImEnabled);
}

void KVZFrontWindow::bringToFront()
{
    // Only the window in front of all: one that came over it keeps its place.
    if (!window || shown() != window)
        return;
    window->raise();
    window->activateWindow();
}

void KVZFrontWindow::giveTheFocusBack()
{
    const bool hadTheFocus = window->windowHandle() && QGuiApplication::focusWindow() == window->windowHandle();
    if (hadTheFocus && cameFrom && cameFrom != window && cameFrom->isVisible())
        cameFrom->activateWindow();
    goes();
}
