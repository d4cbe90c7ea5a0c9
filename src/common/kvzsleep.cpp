/*
 * Blocks the calling thread in nanosleep, or passes the milliseconds to a replacement when one is
 * set.
 */
#include "kvzsleep.h"

#include <ctime>

namespace {
std::function<void(int)>& replacement()
{
    static std::function<void(int)> f;
    return f;
}
} // namespace

void KVZSleep::sleep(int ms)
{
    if (ms <= 0)
        return;
    if (replacement()) {
        replacement()(ms);
        return;
    }
    timespec ts{};
    // 2500 ms gives tv_sec 2 and tv_nsec 500000000.
    ts.tv_sec = ms / 1000;
    ts.tv_nsec = long(ms % 1000) * 1000000L;
    nanosleep(&ts, nullptr);
}

void KVZSleep::setSleepFunction(std::function<void(int)> sleepFunction)
{
    replacement() = std::move(sleepFunction);
}
