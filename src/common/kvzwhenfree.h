#pragma once

#include <functional>

class QObject;
class QWidget;

// What the program opens of its own accord (the start page, the update offer) opens only when
// the user is free for it: the typing pauses, no box or window in front waits for an answer
// (KVZFrontWindow) and no long work holds the user's input (KVZInputHold, which every run
// holding the window's commands takes). Until then it waits, so that it never opens among the boxes of a run, where
// the hold would let it take input.
class KVZWhenFree
{
public:
    KVZWhenFree() = delete;

    static constexpr int LookAgainMs = 250;

    // Whether the user is free; with a window, free at that window: it is the one in front.
    static bool now(const QWidget* at = nullptr);
    // Calls step at once when the user is free, otherwise as soon as a look every LookAgainMs
    // finds them free; not at all once context is gone.
    static void call(QObject* context, std::function<void()> step);
    // The same for what a window says of its own accord (a reminder about a field left): when
    // the user is free at the window, or once it is closed at all; not at all once it is gone.
    // Never at once: the keys typed on that wait to be got to come first.
    static void atWindow(QWidget* window, std::function<void()> step);
    // How many steps wait.
    static int waiting();
};
