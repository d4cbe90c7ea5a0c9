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
    // Milliseconds on a steady clock, for the rhythm of the user's input (a pause in typing).
    static qint64 steadyMs();

    // Test hook: a valid time stands still until reset; an invalid one runs the real clock again.
    static void setNow(const QDateTime& fixed);
    static void reset();
    // Test hook: the steady clock stands at fixed until set again; -1 runs it again.
    static void setSteadyMs(qint64 fixed);
};
