#include "kvzbytesread.h"

#include <QFile>

namespace {
// The process's "rchar:" line of /proc/self/io, -1 when missing; own: the bytes this look read.
qint64 charactersRead(qint64* own)
{
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray text = io.readAll();
    *own = text.size();
    for (const QByteArray& line : text.split('\n')) {
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toLongLong();
    }
    return -1;
}
} // namespace

namespace KvzTest {
void BytesRead::reset()
{
    atReset = charactersRead(&ownAtReset);
}

qint64 BytesRead::count() const
{
    qint64 own = 0;
    const qint64 now = charactersRead(&own);
    // The look at the reset counts from the next look on.
    return now < 0 || atReset < 0 ? -1 : now - atReset - ownAtReset;
}

bool BytesRead::available()
{
    qint64 own = 0;
    return charactersRead(&own) >= 0;
}
} // namespace KvzTest
