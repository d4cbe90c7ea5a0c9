#pragma once

#include <QDate>
#include <QDateTime>

// Every "today" and "now" of the program comes from here, so that a test can set them.
class KVZClock
{
public:
    KVZClock() = delete;

    static QDate today();
    static QDateTime now();
    static QDateTime nowUtc();

    // Test hook: a valid time stands still until reset; an invalid one runs the real clock again.
    static void setNow(const QDateTime& fixed);
    static void reset();
};
