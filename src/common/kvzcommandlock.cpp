/*
 * One depth counts the live locks of the whole program, and only its steps from 0 to 1 and from 1
 * to 0 call the handler, so an inner lock's end does not unlock the window.
 */
#include "kvzcommandlock.h"

namespace {
int depth = 0;

std::function<void(bool)>& handler()
{
    static std::function<void(bool)> lockWindow;
    return lockWindow;
}
} // namespace

KVZCommandLock::KVZCommandLock()
{
    if (depth++ == 0 && handler())
        handler()(true);
}

KVZCommandLock::~KVZCommandLock()
{
    if (--depth == 0 && handler())
        handler()(false);
}

bool KVZCommandLock::active()
{
    return depth > 0;
}

void KVZCommandLock::setHandler(std::function<void(bool locked)> lockWindow)
{
    handler() = std::move(lockWindow);
}
