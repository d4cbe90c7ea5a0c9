#pragma once

#include <QPointer>
#include <QtGlobal>

class QAbstractItemView;
class QEvent;
class QKeyEvent;
class QObject;
class QWidget;

// The one rule of the keys typed while something stands in front of the field the user was
// typing into: a box, a form that the typing opened, or a hold of the input while short work
// runs. Each takes a Holder for as long as it stands there, and every key typed at it or at a
// window under it comes to the holder. A burst of typing goes on as typed or stops whole:
// - a box that the user's own command opened lets none on, nor a warning about a value typed:
//   every key typed at it is its own;
// - through a box that comes up unasked in the middle of typing (KVZUnaskedBoxes), and under a
//   form that the typing opened, the keys that type go on: a character, an input method's text,
//   Backspace or Delete; no key of the burst acts on the box;
// - through a hold, which shows nothing the user must read, they go on as typed: the keys that
//   type, Tab and Backtab, Return and Enter, Home, End and the arrow keys;
// - Shift and the like, pressed for a capital, are the typing's; the first other key of the
//   burst that does not go on (a key with Ctrl, Alt or Meta, a key held down repeating, Tab or
//   Return at a box) ends it: neither it nor any key after it goes on, nor any beyond MaxKeys;
// - a pause of PauseMs while a box or a hold's notice shows ends the burst too: the user has
//   seen it, and a key typed after is the box's if it answers the box (answers()), else nowhere;
// - those that go on wait for the end of the last holder that holds keys, then go into the field
//   typed into if it is still there and shown, and shows the same report of the same diary
//   (placeMoves()): the first into the field, or into the cell editor its table opened
//   meanwhile, each next one where the keys before it put the focus. A key that cannot go on, or
//   that brings up a box, ends the rest of its burst.
class KVZTypedKeys
{
public:
    KVZTypedKeys() = delete;

    static constexpr qint64 PauseMs = 1000;
    static constexpr int MaxKeys = 40;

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
        Question, // a box the user's command opened: every key typed at it is its own
        Unasked,  // a box that comes up in the middle of typing
        Hold,     // short work holding the input; its notice takes no key
        Form      // a form opened by the typing: its field takes the keys typed under it
    };

    class Holder
    {
    public:
        // window: the box or the form; null for a hold until its notice shows.
        Holder(Kind kind, QWidget* window);
        ~Holder();
        Holder(const Holder&) = delete;
        Holder& operator=(const Holder&) = delete;

        // A hold's notice shows: keys typed at it after a pause are its own.
        void showsNotice(QWidget* notice);
        // A key press, release, shortcut override or input method's text at the receiver, a
        // widget of the holder's window or of a window under it. True when the holder takes it
        // from the receiver, false when it goes there (it answers the box, the form takes it).
        bool take(QWidget* receiver, QEvent* event);
        // Whether the keys it lets go on wait for its end: all but a form's.
        bool holdsKeys() const { return kind != Kind::Form; }

    private:
        friend class KVZTypedKeys;
        bool boxShows() const;
        QWidget* field() const;
        // Whether a key typed now at the box may answer it: the user has seen the box.
        bool boxIsSeen();
        // Whether the key or input method's text goes on from this holder.
        bool carries(const QEvent& typed) const;
        // A key press or an input method's text typed at a widget under the holder, or at
        // the holder's window (typedAt null).
        void typed(QWidget* typedAt, const QEvent& event);

        const Kind kind;
        QPointer<QWidget> window;
        QPointer<QWidget> typedInto;
        const Cell cellTypedInto;
        const int place;
        const int burst;
        qint64 lastKeyAt;
        bool seen = false;
        bool stopped = false;
        int carried = 0;
    };

    // The kind of a box that comes up now: Unasked while a KVZUnaskedBoxes lives.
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
    // widget, or while a box has the focus, where the keys held for it go.
    static QWidget* typingAt();
    // The fields typed into show another report or another diary now: the keys held for
    // them go nowhere.
    static void placeMoves();
};

// While one lives, the boxes shown come up unasked, in the middle of typing (a notice before
// a form, a question after a double click that the user goes on typing behind).
class KVZUnaskedBoxes
{
public:
    KVZUnaskedBoxes();
    ~KVZUnaskedBoxes();
    KVZUnaskedBoxes(const KVZUnaskedBoxes&) = delete;
    KVZUnaskedBoxes& operator=(const KVZUnaskedBoxes&) = delete;
};
