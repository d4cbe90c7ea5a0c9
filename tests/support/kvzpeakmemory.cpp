/*
 * Measures how far a test step drives up resident memory: the constructor sets the starting point,
 * and growthMiB is read after the step.
 */
#include "kvzpeakmemory.h"

#include <QFile>

namespace KvzTest {
namespace {
qint64 statusKiB(const QByteArray& field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}
} // namespace

PeakMemory::PeakMemory()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5"); // resets the peak to the present size
    clear.close();
    baselineKiB = statusKiB("VmRSS");
}

qint64 PeakMemory::growthMiB() const
{
    // The division drops the fraction, so a rise of 1023 KiB counts as 0 and 2048 KiB as 2.
    return (statusKiB("VmHWM") - baselineKiB) / 1024;
}
} // namespace KvzTest
