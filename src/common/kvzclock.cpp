/*
 * Answers from a fixed value where a test has set one and from the real clock otherwise; calendar
 * time and steady milliseconds are fixed apart, so reset() leaves a fixed steady clock standing.
 */
#include "kvzclock.h"

#include <QElapsedTimer>

namespace {
QDateTime& fixedNow()
{
    static QDateTime fixed;
    return fixed;
}

qint64 fixedSteady = -1;
} // namespace

QDate KVZClock::today()
{
    return now().date();
}

QDateTime KVZClock::now()
{
    return fixedNow().isValid() ? fixedNow() : QDateTime::currentDateTime();
}

QDateTime KVZClock::nowUtc()
{
    return fixedNow().isValid() ? fixedNow().toUTC() : QDateTime::currentDateTimeUtc();
}

void KVZClock::setNow(const QDateTime& fixed)
{
    fixedNow() = fixed;
}

void KVZClock::reset()
{
    fixedNow() = QDateTime();
}

qint64 KVZClock::steadyMs()
{
    if (fixedSteady >= 0)
        return fixedSteady;
    // Starts at the first call that is not fixed, so only differences between readings mean
    // something.
    static QElapsedTimer running;
    if (!running.isValid())
        running.start();
    return running.elapsed();
}

void KVZClock::setSteadyMs(qint64 fixed)
{
    fixedSteady = fixed;
}
