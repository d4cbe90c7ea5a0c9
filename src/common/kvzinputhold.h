#pragma once

#include <memory>

class QWidget;

// While one lives, the user's input reaches no window of the program but the boxes opened
// since, so that nothing the user does starts in the middle of long work that turns the
// event loop. Clicks, the wheel, drops, the window system's close requests and the keys that
// would run a command (with Ctrl, Alt or Meta) are dropped; the keys typed wait and go on
// where they were typed once the hold ends (KVZHeldKeys), those typed at the work's notice
// where the typing was going. Repaints, timers and the program's own events go on. What the
// program opens of its own accord waits for the hold's end (KVZWhenFree), so the boxes
// opened since are the work's.
class KVZInputHold
{
public:
    KVZInputHold();
    ~KVZInputHold();
    KVZInputHold(const KVZInputHold&) = delete;
    KVZInputHold& operator=(const KVZInputHold&) = delete;

    // A box that takes no input while a hold lives, though it opens after the hold began
    // (the notice of the work itself).
    static void refuseInputTo(QWidget* box);

    // Whether a hold lives: long work is under way and the user's input waits for it.
    static bool active();

private:
    class Filter;
    std::unique_ptr<Filter> filter;
};
