#pragma once

// Holds the click whose mouse press is moving the focus out of a field that keeps it: the
// press goes to no widget, so the click does not go on (to the dialog's OK, to another
// report in the list). Called while the press is being delivered; nothing else is taken.
namespace KVZHeldClick {
void holdPress();
}
