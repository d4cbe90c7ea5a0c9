#pragma once

#include <functional>

// The blocking pause of long operations (compaction notices): the calling thread sleeps
// without processing events. Tests replace it so that nothing waits.
class KVZSleep
{
public:
    KVZSleep() = delete;

    // Sleeps ms / 1000 seconds plus the remaining milliseconds in one system sleep;
    // nothing for ms <= 0.
    static void sleep(int ms);
    // Replaces the pause; null restores the real one.
    static void setSleepFunction(std::function<void(int)> sleepFunction);
};
