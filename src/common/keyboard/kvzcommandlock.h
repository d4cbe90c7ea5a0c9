#pragma once

#include <functional>

// Keeps the user out of the window while long work turns the event loop (an import, a
// synchronisation): a command run or a text typed in the middle could close or change the
// document under the work. The window's commands are locked and the user's input is held
// (KVZInputHold): only the boxes the work opens take it. Locks nest; the window is locked
// from the first lock taken to the end of the last one.
class KVZCommandLock
{
public:
    KVZCommandLock();
    ~KVZCommandLock();
    KVZCommandLock(const KVZCommandLock&) = delete;
    KVZCommandLock& operator=(const KVZCommandLock&) = delete;

    static bool active();
    // How the window locks (true) and unlocks (false) its commands; empty for none.
    static void setHandler(std::function<void(bool locked)> handler);
};
