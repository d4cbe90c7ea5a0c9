#pragma once

#include <QPointer>
#include <QtGlobal>

#include <memory>
#include <vector>

class QAbstractItemView;
class QEvent;
class QKeyEvent;
class QObject;
class QWidget;

// The one rule of the keys typed while something stands in front of the field the user was
// typing into: a box, a dialog, a form that the typing opened, or a hold of the input while work
// runs. Each takes a Holder for as long as it stands there, and every key typed at it or at a
// window under it comes to the holder. A burst of typing goes on as typed or stops whole. The
// user's pause is read from the keys as typed (KVZUserTime), never from when the program gets to
// them:
// - a key typed at a window that has been on the screen for PauseMs since the key before, or at
//   one that came up while the user was not typing (unasked: a pause after the last key or
//   click, and seen ReactMs), is the window's: a box's if it answers the box (answers()), else
//   nowhere; a dialog's or a form's whatever it is. One that the window
//   system still sent to a window under it (the window was not active yet) goes to the window,
//   which comes to the front with it;
// - the keys typed before the window was on the screen, and those typed on without a pause
//   through its coming up, are a burst: no key of it acts on the window. Of a burst the keys
//   that type go on (a character, an input method's text, Backspace or Delete): into the field
//   typed into, or into the field of the form that the typing opened; through a hold, which
//   shows nothing the user must read and which no pause ends, they go on as typed (Tab and
//   Backtab, Return and Enter, Home, End and the arrow keys too). Shift and the like, pressed
//   for a capital, are the typing's. The first other key (a key with Ctrl, Alt or Meta, a key
//   held down repeating, Tab or Return through a box) ends the burst with a beep: neither it nor
//   any key after it goes on; through the warning about a value just typed none goes on. Through
//   a box come unasked, or right after the user answered another by a key, the keys typed on go
//   on as through a hold, but for Return, which goes on only into a text that takes it as a line
//   break (kvzTakesReturnAsText); into a form the typing opened, as the form takes them;
// - a key typed after the key or click that answered a box or a dialog, which reaches its window
//   gone from the screen, belongs to what comes next: it goes on where the focus went back to,
//   in whatever report the answer brought, after the keys held before it (typedAfterAnswer());
// - the keys that go on wait for the end of the last holder that holds keys, then go into the
//   field typed into if it is still there and shown, and shows the same report of the same
//   diary (placeMoves()): the first into the field, or into the cell editor its table opened
//   meanwhile, each next one where the keys before it put the focus. A key that cannot go on
//   (its field gone) ends the rest of its burst with a beep; one that brings up a box ends it.
class KVZTypedKeys
{
public:
    KVZTypedKeys() = delete;

    static constexpr qint64 PauseMs = 1000;
    // Nobody reacts to a window sooner after it shows.
    static constexpr qint64 ReactMs = 300;

    // The cell of a table whose editor the keys were typed into: the editor goes when the rows
    // are read anew (a save), and the one opened again on the same cell takes them.
    struct Cell
    {
        QPointer<QAbstractItemView> table;
        int row = -1;
        int column = -1;
        // Of the editor the field is or is in; no table for a field outside a table.
        static Cell of(QWidget* field);
    };

    enum class Kind
    {
        Question, // a box of the program
        Unasked,  // a box that comes up in the middle of typing: the first keys typed at it too
                  // are typed on through it
        Refusal,  // the warning about a value just typed: nothing typed on goes on
        Dialog,   // a dialog: the keys typed at it once the user is at it are all its own
        Hold,     // work holding the input: no pause ends the burst through it
        Form      // a form opened by the typing: its field takes the keys typed on
    };

    class Holder
    {
    public:
        // window: the box, the dialog or the form; null for a hold until its notice shows.
        Holder(Kind kind, QWidget* window);
        ~Holder();
        Holder(const Holder&) = delete;
        Holder& operator=(const Holder&) = delete;

        // A hold's notice shows. One that can stop the work (cancels) takes the keys typed at it
        // after a pause that answer it, as a box does.
        void showsNotice(QWidget* notice, bool cancels);
        // The window shows: the keys typed for it before go to it.
        void windowShows();
        // A key press, release, shortcut override or input method's text at the receiver, a
        // widget of the holder's window or of a window under it. True when the holder takes it
        // from the receiver, false when it goes there (the user's at the window).
        bool take(QWidget* receiver, QEvent* event);
        // Whether the keys held for the field wait for its end: all but a form's, unless it is
        // the field's own window (a dialog with a box in front of it) or one opened over it since.
        bool holdsKeysFor(const QWidget* field) const;
        // Whether the field is in the form the typing opened.
        bool isFormOf(const QWidget* field) const;

    private:
        friend class KVZTypedKeys;
        enum class Way
        {
            Window,   // to the receiver: the user is at the window, or types into the form
            ToWindow, // typed at a window under it by the user at the window: to the window
            On,       // goes on into the field typed into, once the holders have gone
            Nowhere,  // with a beep
            Aside     // a modifier key of the typing: nowhere, silently
        };
        QWidget* field() const;
        // Whether a key typed at the steady time `at` is the user's at the window: typed once it
        // was on the screen, after a pause or with no burst running into it.
        bool userIsAt(const QEvent& typed, qint64 at) const;
        // Whether the key or input method's text goes on from this holder, in a burst.
        bool carries(const QEvent& typed) const;
        bool answers(const QWidget* receiver, const QKeyEvent& key) const;
        Way wayOf(const QWidget* receiver, const QEvent& typed, qint64 at, bool atItsWindow) const;
        // A key press or an input method's text typed at the receiver.
        bool typed(QWidget* receiver, const QEvent& event, bool atItsWindow);
        // Brings the window to the front with the key typed for it, if it takes it.
        void toWindow(const QEvent& typed);

        const Kind kind;
        QPointer<QWidget> window;
        QPointer<QWidget> typedInto;
        const Cell cellTypedInto;
        const int place;
        const int burst;
        // The key typed before, at whichever window, or a click since: when, whether a burst ran
        // on with it, and the clicks made by then (a click since ends the burst).
        qint64 lastInputAt;
        // A question come up at once after the user answered another, typing on.
        const bool cameAfterAnswer;
        bool burstRuns;
        int clicksByThen;
        // Whether the user was typing as it came: else a box or dialog the user's command opened
        // takes every key typed at it, also before it shows.
        const bool cameInABurst;
        // Keys typed for the window before it showed, or after those.
        std::vector<std::unique_ptr<QEvent>> forTheWindow;
        bool cancels = false;
        bool seen = false;
        bool stopped = false;
    };

    // The kind of a box that comes up now: the innermost KVZBoxKind's, else a Question.
    static Kind boxKind();
    // Whether the widget is in a box of the program's or of the toolkit's.
    static bool isInABox(const QWidget* widget);
    // Whether a key pressed at a widget of a box is for the box: no key that types, and the
    // blank only where the user moved the focus within the box (Tab, the arrow keys, a click).
    // The toolkit's own boxes keep to it too (KVZMessageBox::takeAltInEveryBox).
    static bool answers(const QWidget* receiver, const QKeyEvent& key);
    // Notes on a widget of a box that the user gave it the focus.
    static void noteFocus(QObject* receiver, const QEvent* event);
    // Where a key typed now is meant to go: a form the typing opened, else the focused
    // widget, or while a box has the focus, where the keys held for it go; while the focus is
    // on its way back after a box, where it goes.
    static QWidget* typingAt();
    // The fields typed into show another report or another diary now: the keys held for
    // them go nowhere.
    static void placeMoves();
    // A key press, or an input method's text, typed after the answer of a window in front that
    // has gone: it goes on where the focus is once the keys held before it have.
    static void typedAfterAnswer(const QEvent& typed);
    // Whether the key is the program's own: a held one going on.
    static bool isOwn(const QEvent* event);

    // While one lives, the keys held go on no sooner than its end: a row that a typed key starts
    // takes that key first, before the keys typed on through a box that came with the row. Those
    // held for a form the key opened follow it into the form at once.
    class Wait
    {
    public:
        Wait();
        ~Wait();
        Wait(const Wait&) = delete;
        Wait& operator=(const Wait&) = delete;
    };
};

// While one lives, the boxes shown are of its kind: Unasked for those that come up in the middle
// of typing (a notice before a form, a question after a double click that the user goes on
// typing behind), Refusal for the warning about a value typed.
class KVZBoxKind
{
public:
    explicit KVZBoxKind(KVZTypedKeys::Kind kind);
    ~KVZBoxKind();
    KVZBoxKind(const KVZBoxKind&) = delete;
    KVZBoxKind& operator=(const KVZBoxKind&) = delete;
};
