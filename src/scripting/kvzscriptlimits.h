#pragma once

#include <QtGlobal>

// The bounds every evaluation of a layout script file is held to (KVZScriptWatchdog).
struct KVZScriptLimits
{
    // A file that runs this long without an end makes the program ask whether to stop
    // it; answered no, it asks again after as long once more.
    int askAfterMs = 5000;
    // How far one file may grow the program's memory; past it the file is stopped at once.
    qint64 memoryGrowthMb = 1024;
    // Under an address-space limit (ulimit -v) a file may take at most this part of what
    // the limit leaves: the engine dies when an allocation fails, and one more step of a
    // growing script can take as much again as it holds.
    int limitShareDivisor = 3;
    // How often a running file lets the windows repaint and fire their timers.
    int eventsEveryMs = 50;
    // How often the clock and the memory are looked at between the script's statements.
    int lookEveryMs = 2;
    // Off only where the cost of the watch itself is measured.
    bool watched = true;

    // The bounds in force; tests and benchmarks change them for a while.
    static KVZScriptLimits& current();
};
