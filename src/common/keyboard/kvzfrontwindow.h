#pragma once

#include "kvzopeningfocus.h"
#include "kvztypedkeys.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <memory>
#include <vector>

class QWidget;

// A window in front of the program's windows that were on the screen before it, holding them
// back; its own windows (its menus and lists, made before it or since) and windows shown since take
// their input as usual. One the user asked for (a dialog, a question, the "Neu…" form) is modal as
// the toolkit makes it and has the keyboard once it shows; the keys the window system still sends
// to the windows behind are forwarded to it (KVZHeldBackKeys). One that came unasked (KVZBoxKind)
// is not modal and shows without the keyboard, so that the typing goes on where it went; it takes
// the keyboard at a pause in the typing or a click, and keeps from the windows behind what
// modality would (clicks, the wheel, drags and drops, shortcuts, close requests). The keys typed at
// them and at the window go by the rule of typed keys (KVZTypedKeys). A click on a window behind
// brings the window back to the front; it stays above the window in front when it came (its
// transient parent). When it goes, the focus goes back where it was (KVZOpeningFocus::giveBack),
// and the keys still addressed to it or to the windows it held back were typed after its answer:
// they go on where the focus went (KVZTypedKeys::typedAfterAnswer). It stays until the window
// system has moved the focus on, or for FocusMovesMs, and until then a click acts on nothing.
class KVZFrontWindow : public QObject
{
public:
    // It holds back from now on: a box or a dialog is made and comes up after the key that
    // brought it, and until its end.
    KVZFrontWindow(QWidget* window, KVZTypedKeys::Kind kind);
    ~KVZFrontWindow() override;

    // The window in front that came last and shows; null for none.
    static QWidget* shown();
    // The window in front that came last, shown or not; null for none.
    static QWidget* last();
    // Whether the window stands in front already.
    static bool stands(const QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

    static constexpr int FocusMovesMs = 300;
    // How soon it looks again whether the typing has paused.
    static constexpr int LookAgainMinMs = 20;
    static constexpr int LookAgainMaxMs = 100;

private:
    bool holdsBack(const QWidget* receiver) const;
    bool afterTheAnswer(QWidget* receiver, QEvent* event);
    void waitForTheFocusToMove();
    bool behind(QWidget* receiver, QEvent* event);
    void showInFront();
    void bringToFront();
    bool comesUnasked() const;
    // Activates a window that came unasked once the typing pauses.
    void activateAtThePause();
    void activatedBeforeThePause();
    void goes();

    QPointer<QWidget> window;
    const KVZTypedKeys::Kind kind;
    struct Behind
    {
        QPointer<QWidget> window;
        bool shown; // on the screen as the window in front came
    };
    std::vector<Behind> windowsBehind;
    QPointer<QWidget> cameFrom;
    const KVZOpeningFocus::Origin origin;
    std::unique_ptr<KVZTypedKeys::Holder> keys;
    bool answered = false;
    bool awaitsThePause = false;
    int clicksWhenShown = 0;
    bool hadTheFocus = false;
    int keysWhenShown = 0;
};
