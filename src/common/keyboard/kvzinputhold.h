#pragma once

#include <memory>

class QWidget;

// While one lives, the user's input reaches no window of the program but the boxes opened
// since, so that nothing the user does starts in the middle of long work that turns the
// event loop. Clicks, the wheel, drags and drops and the window system's close requests are
// dropped; the keys typed go by the rule of typed keys (KVZTypedKeys): they go on as typed
// into the field typed into once the hold ends, or the burst stops whole. Repaints, timers and the
// program's own events go on. What the program opens of its own accord waits for the hold's
// end (KVZWhenFree), so the boxes opened since are the work's.
class KVZInputHold
{
public:
    KVZInputHold();
    ~KVZInputHold();
    KVZInputHold(const KVZInputHold&) = delete;
    KVZInputHold& operator=(const KVZInputHold&) = delete;

    // A box that takes no input while a hold lives, though it opens after the hold began
    // (the notice of the work itself); the keys typed at it are the newest hold's.
    static void refuseInputTo(QWidget* box);
    // The same for a notice with a button that stops the work (a progress window's cancel
    // button): it has the keyboard once it shows, and again after a click on a window the hold
    // keeps out; its clicks and the window system's close go to it, and the keys typed at it
    // that stop the work (Escape, its button's keys), at once where the user was not typing as
    // it came, else after a pause; the typing goes on.
    static void refuseKeysTo(QWidget* notice);

    // Whether a hold lives: long work is under way and the user's input waits for it.
    static bool active();

private:
    class Filter;
    std::unique_ptr<Filter> filter;
};
