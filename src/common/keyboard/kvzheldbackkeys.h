#pragma once

// The keys the window system still sends to a window that a modal window in front holds back:
// typed between the command (or the answer) that brought the window and its focus, they were
// typed for it. The toolkit drops them before any filter of the program sees them; here they
// go to the windows in front (KVZInputFilters' InFront stage) as if they had reached the widget
// with the focus in the window they were sent to, which hand them on by the rule of typed keys
// (KVZTypedKeys). Only while a window in front (KVZFrontWindow) stands for the modal one; any
// other modal window drops them as the toolkit does.
namespace KVZHeldBackKeys {
// From now on, for the rest of the program's run.
void forward();
} // namespace KVZHeldBackKeys
