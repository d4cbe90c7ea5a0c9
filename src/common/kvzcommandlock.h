#pragma once

#include <functional>

// Keeps the user out of the window's commands while long work turns the event loop (an
// import, a synchronisation): a command run in the middle could close or change the
// document under the work. Locks nest; the window is locked from the first lock taken
// to the end of the last one.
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
