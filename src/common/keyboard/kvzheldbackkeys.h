#pragma once

class QEvent;

// The program on the window system's queue of input, for the keys the toolkit would take out of
// the order they were typed in:
// - a key the window system still sends to a window that a modal window in front holds back,
//   typed between the command (or the answer) that brought the window and its focus, which the
//   toolkit drops before any filter: it goes to the windows in front (KVZInputFilters' InFront
//   stage) as if it had reached the focus widget of the window it was sent to, and they hand it on
//   by the rule of typed keys (KVZTypedKeys). Only while a KVZFrontWindow stands for the modal one
//   (the last one for the desktop's dialog, whose window is no widget's);
// - an input method's text (a letter composed with a dead key), which it sends as it reads the key
//   that completes it, ahead of the keys typed before still queued: it goes in line behind them,
//   to what has the focus when its turn comes;
// - a dead key that came as a key, read while what had the focus took no input method's text (a
//   menu, a list, the window before the command's): where it goes takes text, it composes with
//   its letter there.
namespace KVZHeldBackKeys {
// From now on, for the rest of the program's run.
void forward();
// Puts the input method's text in line behind the keys still queued; true when it did.
bool putsInLine(QEvent* event);
} // namespace KVZHeldBackKeys
