#include "kvzwhenfree.h"

#include "kvzclock.h"
#include "kvzfrontwindow.h"
#include "kvzinputhold.h"
#include "kvzusertime.h"

#include <QApplication>
#include <QTimer>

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

void lookAgain(QObject* context, std::function<void()> step, std::shared_ptr<WaitingMark> mark)
{
    QTimer::singleShot(KVZWhenFree::LookAgainMs, context,
                       [context, step = std::move(step), mark = std::move(mark)]() mutable {
                           if (!KVZWhenFree::now()) {
                               lookAgain(context, std::move(step), std::move(mark));
                               return;
                           }
                           mark.reset();
                           step();
                       });
}
} // namespace

bool KVZWhenFree::now()
{
    const bool typing = KVZClock::steadyMs() - KVZUserTime::lastKey().at < KVZTypedKeys::PauseMs;
    return !typing && !QApplication::activeModalWidget() && !KVZFrontWindow::shown() && !KVZInputHold::active();
}

void KVZWhenFree::call(QObject* context, std::function<void()> step)
{
    if (now()) {
        step();
        return;
    }
    lookAgain(context, std::move(step), std::make_shared<WaitingMark>());
}

int KVZWhenFree::waiting()
{
    return waitingSteps;
}
