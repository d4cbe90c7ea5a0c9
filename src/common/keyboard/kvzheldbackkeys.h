#pragma once

class QEvent;

// The program on the window system's queue of input, for two kinds of keys the toolkit would
// otherwise take out of the order they were typed in:
// - the keys the window system still sends to a window that a modal window in front holds back:
//   typed between the command (or the answer) that brought the window and its focus, they were
//   typed for it. The toolkit drops them before any filter of the program sees them; here they
//   go to the windows in front (KVZInputFilters' InFront stage) as if they had reached the widget
//   with the focus in the window they were sent to, which hand them on by the rule of typed keys
//   (KVZTypedKeys). Only while a window in front (KVZFrontWindow) stands for the modal one; any
//   other modal window drops them as the toolkit does;
// - an input method's text (a letter composed with a dead key) that comes while keys typed before
//   it still wait in the queue: the input method sends it as it reads the key that completes it,
//   ahead of them. It goes in line behind them, to what has the focus when its turn comes.
namespace KVZHeldBackKeys {
// From now on, for the rest of the program's run.
void forward();
// Puts the input method's text in line behind the keys still waiting; true when it did.
bool putsInLine(QEvent* event);
} // namespace KVZHeldBackKeys
