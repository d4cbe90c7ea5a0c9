#pragma once

#include <QtGlobal>

#include <limits>

class QEvent;
class QWidget;

// When the user did what the program gets to, on the steady clock of KVZClock: read from the
// time the window system gives each key and click, not from when the program gets to it. While
// the program is busy the user's input waits in the window system's queue; read this way a key
// still counts as typed when it was typed. The offset between the window system's clock and the
// steady one is learned from the input itself: the least one seen lately is that of input got at
// once. Input that another program sent in the user's name (a synthetic event) teaches nothing.
class KVZUserTime
{
public:
    KVZUserTime() = delete;

    static constexpr qint64 Never = std::numeric_limits<qint64>::min() / 2;
    static constexpr qint64 NotYet = std::numeric_limits<qint64>::max() / 2;

    // Watches the user's input and the windows coming on the screen from now on.
    static void watch();

    // The steady time at which the user made the input event: an input method's text at the key
    // it was composed from; now for one without a time of its own (the program's).
    static qint64 of(const QEvent& event);
    // Whether the window system gave the event its time: the program's own keys have none.
    static bool hasItsTime(const QEvent& event);

    // The user's last key press with its time that the program has got to, modifier keys aside:
    // when, whether it went on typing (kvzTypesOn) rather than ran a command or answered a
    // button, and whether it answered a window in front that has gone. A click since ends the
    // typing. When the user made it, or a click since.
    struct Key
    {
        qint64 at = Never;
        bool typing = false;
        bool answered = false;
        qint64 inputAt = Never;
    };
    static Key lastKey();
    // How many key presses with their time the program has got to, modifier keys aside.
    static int keys();
    // The last key answered the window in front: it has gone.
    static void noteAnswered();

    // How many clicks the user made so far: a click ends the typing. One that a window in front
    // takes from the windows behind it counts too (noteClick(), at the click's time, else now).
    static int clicks();
    static void noteClick(const QEvent* click = nullptr);

    // Since when the window of the widget has been on the screen; NotYet while it is not.
    static qint64 onScreenSince(const QWidget* widget);

    // The window-system time of the key that the input method's text sent now was composed
    // from: the key read last, or the one a text held in line carries; 0 for none.
    static ulong composedAt();
    static void setComposedAt(ulong windowSystemTime);

    // Input with this window-system time came from another program, not from the user's keyboard
    // or mouse.
    static void noteSynthetic(ulong windowSystemTime);
    // Learns the clocks' offset from input of the window-system time got to at the steady time.
    static void learn(ulong windowSystemTime, qint64 steadyNow);
};
