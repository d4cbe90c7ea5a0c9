#pragma once

#include <QtGlobal>

namespace KvzTest {
// How many bytes this process read since the count was last reset, through every read of a
// file, pipe or socket (Linux: rchar of /proc/self/io), so that a test can bound how far a
// reader went into a file.
class BytesRead
{
public:
    BytesRead() { reset(); }
    void reset();
    // Bytes read since the reset; -1 when the system cannot tell.
    qint64 count() const;

private:
    qint64 atReset = -1;
    qint64 ownAtReset = 0;
};
} // namespace KvzTest
