#include "kvzmemorypeak.h"

#include <QFile>

namespace {
// A "Name:   1234 kB" line of /proc/self/status; -1 when missing.
qint64 statusKb(const QByteArray& name)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(name + ':'))
            return line.mid(name.size() + 1).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}
} // namespace

namespace KvzTest {
void MemoryPeak::reset()
{
    // "5" sets the peak back to the present resident size.
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
    residentAtReset = statusKb("VmRSS");
}

qint64 MemoryPeak::riseKb() const
{
    const qint64 peak = statusKb("VmHWM");
    if (peak < 0 || residentAtReset < 0)
        return -1;
    return peak - residentAtReset;
}
} // namespace KvzTest
