#pragma once

#include <QString>

#include <atomic>
#include <thread>

namespace KvzTest {
// A named pipe that nobody writes to: whoever opens it to read would wait for
// ever. The watchdog sees such a reader, notes it and lets it go on with an
// empty pipe, so that a test fails instead of hanging.
class FifoWatchdog
{
public:
    explicit FifoWatchdog(const QString& path);
    ~FifoWatchdog();
    FifoWatchdog(const FifoWatchdog&) = delete;
    FifoWatchdog& operator=(const FifoWatchdog&) = delete;

    bool isReady() const { return made; }
    bool readerSeen() const { return seen; }

private:
    QByteArray path;
    bool made = false;
    std::atomic<bool> stop{false};
    std::atomic<bool> seen{false};
    std::thread watcher;
};
} // namespace KvzTest
