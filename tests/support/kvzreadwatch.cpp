/*
 * Moves the file's access time back, records it as a baseline and opens an inotify watch;
 * wasRead() then reports a read if either of the two has changed.
 */
#include "kvzreadwatch.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace KvzTest {

ReadWatch::ReadWatch(const QString& path) : path(path)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat info;
    if (::stat(native.constData(), &info) == 0) {
        // Two days before the last change: relatime moves such an access time at any read.
        const struct timespec times[2] = {{info.st_mtim.tv_sec - 2 * 24 * 3600, 0}, {0, UTIME_OMIT}};
        ::utimensat(AT_FDCWD, native.constData(), times, 0);
    }
    // Read back after the shift, so the baseline is what the file system really stored.
    accessTime = QFileInfo(path).lastRead();
    fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (fd >= 0)
        ::inotify_add_watch(fd, native.constData(), IN_OPEN | IN_ACCESS);
}

ReadWatch::~ReadWatch()
{
    if (fd >= 0)
        ::close(fd);
}

bool ReadWatch::wasRead()
{
    char events[4096];
    // The descriptor is non-blocking: with no event pending, read() fails at once and the access
    // time decides. Events are consumed here.
    const bool evented = fd >= 0 && ::read(fd, events, sizeof events) > 0;
    return evented || QFileInfo(path).lastRead() != accessTime;
}
} // namespace KvzTest
