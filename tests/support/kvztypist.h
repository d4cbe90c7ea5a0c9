#pragma once

#include <QList>
#include <QObject>
#include <QPoint>

class QWidget;

#include <functional>

namespace KvzTest {
// The rows of a case typed at pace and got to late (Typist::busy() and getsTo()): a column "late".
void atPaceAndLate();

// A user at the keyboard while the program runs event loops of its own (a box or a dialog shown
// with exec()): one step a turn of the event loop, each key sent as the window system sends it,
// to the window that has the focus, with the time it was typed at on the steady clock; while no
// shown window has it, the typist waits. A step may wait for what the user waits to see before
// typing on (a box come up). The program may get to the keys late (busy()).
class Typist : public QObject
{
public:
    // The first typist of a test case finds the user at rest: what a case before it typed is past.
    Typist();

    // Each character one key, a capital with Shift held; a letter beyond ASCII as the key of a
    // German or Spanish keyboard.
    Typist& type(const QString& text);
    // Each character as an input method gives it (after a dead key, or composed): its text, sent
    // to what has the focus as the input method reads the key that completes it, at once, also
    // while the program is busy and the keys typed before it still wait. Where the focus takes no
    // input method's text, the dead key and the plain letter come as keys.
    Typist& compose(const QString& text);
    // The text typed, a letter in brackets composed ("Caf[é]").
    Typist& typeComposed(const QString& text);
    // One key; with Alt, Alt goes down before it and up after it.
    Typist& press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // One key as a case table names it: "\b" Backspace, "^V" Ctrl with the letter, a letter in
    // brackets composed, else the character typed.
    Typist& key(const QString& named);
    // The user stops typing long enough to see what is on the screen (a box come up).
    Typist& pause();
    // The user waits until they see it.
    Typist& waitFor(std::function<bool()> seen);
    // The program is busy from here to getsTo(): the keys typed meanwhile, paceMs apart, wait in
    // the window system's queue; then the clock runs on by lateMs before the program gets to
    // them. The steps between take one turn of the event loop; they wait for nothing but a window
    // that has the focus, as a key of the typist does, and the keys after one wait with it.
    Typist& busy(qint64 paceMs);
    Typist& getsTo(qint64 lateMs);
    // Takes every step now, the keys into the window system's queue paceMs apart, as a user
    // types while the program does not turn its event loop (work that blocks it).
    void typeWhileBlocked(qint64 paceMs);
    // A click as the window system sends it, with its time: at the widget's middle, or where
    // `at` puts it in the widget; twice a double-click.
    Typist& click(std::function<QWidget*()> widget, int times = 1,
                  std::function<QPoint(const QWidget*)> at = {});
    // A window manager that focuses every new window gives the widget's window the keyboard.
    Typist& windowManagerFocuses(std::function<QWidget*()> widget);
    // Something the user does then.
    Typist& then(std::function<void()> action);

    // Begins at the next turn of the event loop.
    void start();
    // Every step taken and ended.
    bool done() const;

private:
    void step();

    QList<std::function<bool()>> steps; // false: not yet, the step waits
    int busyFrom = -1;                  // the first step while the program is busy
    int running = 0;
};
} // namespace KvzTest
