#pragma once

class QEvent;
class QWidget;

// The keys typed while a box of the program's is up that are not for the box (KVZBoxKeys), and
// those typed while long work holds the user's input (KVZInputHold). They wait in the order
// typed; once neither a box nor a hold holds keys they go on where a key typed then goes: to
// the focused widget, or, while no window of the program is active, to the focused widget of
// the window they were typed at. Keys typed after the box or the hold went and before they
// went on wait behind them.
class KVZHeldKeys
{
public:
    KVZHeldKeys() = delete;

    // A box or a hold holds keys typed at typedAt from now on, until endHolding(); they nest.
    static void beginHolding(QWidget* typedAt);
    static void endHolding();
    // Where the keys the newest box or hold holds were typed; null for none.
    static QWidget* typedAt();
    // Where a key typed now is meant to go: the focused widget, or while a box has the focus,
    // where the keys held for that box go.
    static QWidget* typingAt();
    // Keeps a key press or an input method's text, typed at the widget.
    static void hold(QWidget* typedAt, const QEvent& typed);
};
