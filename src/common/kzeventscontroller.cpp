/*
 * Keeps a set of receivers for each event number and posts a KzEvent to each member when that
 * number is sent. The send_event overloads differ only in how many values they hand to post, which
 * returns at once for a number nobody registered. The registry holds bare pointers, so a receiver
 * has to be taken out with remove before it is destroyed.
 */
#include "kzeventscontroller.h"

#include "kzevent.h"

#include <QCoreApplication>

KzEventsController* KzEventsController::instance()
{
    // Made at the first call as a child of the application object, which therefore has to exist by
    // then.
    static KzEventsController* bus = new KzEventsController(QCoreApplication::instance());
    return bus;
}

KzEventsController::KzEventsController(QObject* parent) : QObject(parent) {}

KzEventsController::~KzEventsController() = default;

bool KzEventsController::append(QObject* receiver, int number)
{
    // A second registration of the same pair changes nothing and returns false, so the receiver
    // still gets one event per sending.
    return registry[number].insert(receiver).second;
}

bool KzEventsController::exists(QObject* receiver, int number) const
{
    const auto it = registry.constFind(number);
    return it != registry.constEnd() && it->count(receiver) > 0;
}

void KzEventsController::remove(QObject* receiver)
{
    for (auto it = registry.begin(); it != registry.end(); ++it)
        it->erase(receiver);
}

template <typename... Args> void KzEventsController::post(int number, const Args&... args)
{
    const auto it = registry.constFind(number);
    if (it == registry.constEnd())
        return;
    // A copy: a receiver may change the registry before its event is delivered.
    const std::set<QObject*> receivers = *it;
    // Each receiver needs an event of its own, since postEvent takes ownership and the event is
    // deleted after delivery.
    for (QObject* receiver : receivers)
        QCoreApplication::postEvent(receiver, new KzEvent(number, args...), Qt::NormalEventPriority);
}

void KzEventsController::send_event(int number)
{
    post(number);
}

void KzEventsController::send_event(int number, const QVariant& a1)
{
    post(number, a1);
}

void KzEventsController::send_event(int number, const QVariant& a1, const QVariant& a2)
{
    post(number, a1, a2);
}

void KzEventsController::send_event(int number, const QVariant& a1, const QVariant& a2, const QVariant& a3)
{
    post(number, a1, a2, a3);
}

void KzEventsController::send_event(int number, const QVariant& a1, const QVariant& a2, const QVariant& a3,
                                    const QVariant& a4)
{
    post(number, a1, a2, a3, a4);
}
