#include "kvzwhenfree.h"

#include "kvzclock.h"
#include "kvzfrontwindow.h"
#include "kvzinputhold.h"
#include "kvzusertime.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <memory>

namespace {
int waitingSteps = 0;

// Counts a step as waiting for as long as it lives.
struct WaitingMark
{
    WaitingMark() { ++waitingSteps; }
    ~WaitingMark() { --waitingSteps; }
    WaitingMark(const WaitingMark&) = delete;
    WaitingMark& operator=(const WaitingMark&) = delete;
};

void lookAgain(QObject* context, const QWidget* at, std::function<void()> step,
               std::shared_ptr<WaitingMark> mark)
{
    QTimer::singleShot(KVZWhenFree::LookAgainMs, context,
                       [context, at, step = std::move(step), mark = std::move(mark)]() mutable {
                           if (!KVZWhenFree::now(at)) {
                               lookAgain(context, at, std::move(step), std::move(mark));
                               return;
                           }
                           mark.reset();
                           step();
                       });
}

void whenFree(QObject* context, const QWidget* at, std::function<void()> step)
{
    if (KVZWhenFree::now(at)) {
        step();
        return;
    }
    lookAgain(context, at, std::move(step), std::make_shared<WaitingMark>());
}
} // namespace

bool KVZWhenFree::now(const QWidget* at)
{
    const bool typing = KVZClock::steadyMs() - KVZUserTime::lastKey().at < KVZTypedKeys::PauseMs;
    const QWidget* own = at ? at->window() : nullptr;
    const QWidget* modal = QApplication::activeModalWidget();
    const QWidget* front = KVZFrontWindow::shown();
    return !typing && (!modal || modal == own) && (!front || front == own) && !KVZInputHold::active();
}

void KVZWhenFree::call(QObject* context, std::function<void()> step)
{
    whenFree(context, nullptr, std::move(step));
}

void KVZWhenFree::atWindow(QWidget* window, std::function<void()> step)
{
    // Looked at once the keys waiting with the one that set it off are got to: a key typed on is
    // no pause, however late the program gets to it.
    QTimer::singleShot(
        0, window, [window, step = std::move(step)]() mutable { whenFree(window, window, std::move(step)); });
}

int KVZWhenFree::waiting()
{
    return waitingSteps;
}
