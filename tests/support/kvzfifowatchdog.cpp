#include "kvzfifowatchdog.h"

#include <QFile>

#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace KvzTest {

FifoWatchdog::FifoWatchdog(const QString& fifo) : path(QFile::encodeName(fifo))
{
    made = ::mkfifo(path.constData(), 0600) == 0;
    if (!made)
        return;
    watcher = std::thread([this] {
        while (!stop) {
            // A writer's open succeeds only while someone has the pipe open to read;
            // closing it again gives that reader the end of the pipe.
            const int fd = ::open(path.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                seen = true;
                ::close(fd);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    });
}

FifoWatchdog::~FifoWatchdog()
{
    stop = true;
    if (watcher.joinable())
        watcher.join();
}
} // namespace KvzTest
