#include "kvzclock.h"

namespace {
QDateTime& fixedNow()
{
    static QDateTime fixed;
    return fixed;
}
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
