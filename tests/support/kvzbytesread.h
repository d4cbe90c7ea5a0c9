#pragma once

#include <QtGlobal>
#include <QtTest/qtestcase.h>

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
    // Whether the system counts them: without it a bound on count() would pass unchecked.
    static bool available();

private:
    qint64 atReset = -1;
    qint64 ownAtReset = 0;
};
} // namespace KvzTest

// Skips the running test, with the reason, where the system does not count the bytes read. In
// a helper it ends only the helper: the test must end after it.
#define KVZ_SKIP_UNLESS_BYTES_COUNTED()                                                                      \
    do {                                                                                                     \
        if (!KvzTest::BytesRead::available())                                                                \
            QSKIP("The system does not count the bytes read (no rchar in /proc/self/io): the "               \
                  "bound cannot be checked.");                                                               \
    } while (false)
