#pragma once

class QEvent;
class QWidget;

// The keys typed while a box of the program's is up that are not for the box (KVZBoxKeys).
// They wait in the order typed; once no box holds keys they go on where a key typed then
// goes: to the focused widget, or, while no window of the program is active, to the focused
// widget of the window they were typed at. Keys typed after the box went and before they went
// on wait behind them.
class KVZHeldKeys
{
public:
    KVZHeldKeys() = delete;

    // A box holds keys typed at typedAt from now on, until endHolding(); boxes over boxes nest.
    static void beginHolding(QWidget* typedAt);
    static void endHolding();
    // Where the keys the newest box holds were typed; null for none.
    static QWidget* typedAt();
    // Keeps a key press or an input method's text, typed at the widget.
    static void hold(QWidget* typedAt, const QEvent& typed);
};
