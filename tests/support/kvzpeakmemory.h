#pragma once

#include <QtGlobal>

namespace KvzTest {
// The growth of this process's peak resident memory from the moment the object was made,
// read from /proc/self (the peak is reset there first).
class PeakMemory
{
public:
    PeakMemory();
    qint64 growthMiB() const;

private:
    qint64 baselineKiB = 0;
};
} // namespace KvzTest
