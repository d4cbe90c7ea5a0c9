#pragma once

#include <QtGlobal>

namespace KvzTest {
// How far the resident memory of this process rose at its highest since the peak was
// last reset (Linux: /proc/self/clear_refs and VmHWM), so that a test can bound what
// one step costs.
class MemoryPeak
{
public:
    MemoryPeak() { reset(); }
    void reset();
    // Kilobytes above the resident size at the reset; -1 when the system cannot tell.
    qint64 riseKb() const;

private:
    qint64 residentAtReset = -1;
};
} // namespace KvzTest
