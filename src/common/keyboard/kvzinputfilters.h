#pragma once

class QEvent;
class QObject;

// The program's application-wide filters of the user's input, asked in one order, written here
// rather than in the moment each is installed. One filter on the application asks them stage by
// stage, within a stage the newest first; the first that takes an event (returns true) ends its
// way, and the stages after it never see it. An input method's text that came ahead of keys typed
// before it waits for them first (KVZHeldBackKeys::putsInLine).
//   1. InFront: the windows in front (KVZFrontWindow: a box, a dialog, the "Neu…" form), the holds
//      of the input while work runs (KVZInputHold), a click held with a refused text
//      (KVZHeldClick) and the keys typed while held ones still wait (KVZTypedKeys' gap). Each
//      judges the keys by the one rule of typed keys; a later one stands over an earlier one.
//   2. MenuBar: a click that ends the menu bar's keyboard mode gives the focus back first, and a
//      letter after Alt opens its menu (KVZMenuBarFocus).
//   3. Watch: when the user typed and clicked, on the keys' own time (KVZUserTime); it takes
//      nothing, and sees only what reaches a widget.
//   4. Boxes: a typed key answers no message box, the toolkit's own ones too (KVZMessageBox).
// A widget's own keys stay in that widget's own filter (a table's cell keys, a completer's list).
class KVZInputFilters
{
public:
    KVZInputFilters() = delete;

    enum class Stage
    {
        InFront,
        MenuBar,
        Watch,
        Boxes
    };

    // From now on until remove() or its end, the filter's eventFilter() sees the application's
    // events at its stage.
    static void add(QObject* filter, Stage stage);
    static void remove(QObject* filter);
    // A key that a modal window holds back, which the toolkit drops before any filter sees it
    // (KVZHeldBackKeys): the windows in front and the watch of the user's time see it at the
    // receiver; it reaches no widget. True when one took it.
    static bool offerHeldBack(QObject* receiver, QEvent* event);
};
