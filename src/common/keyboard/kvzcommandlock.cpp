/*
 * Counts nested locks in one depth shared by the program: the first constructor and the last
 * destructor do the work, those between only count.
 */
#include "kvzcommandlock.h"

#include "kvzinputhold.h"

#include <memory>

namespace {
int depth = 0;

std::function<void(bool)>& handler()
{
    static std::function<void(bool)> lockWindow;
    return lockWindow;
}

std::unique_ptr<KVZInputHold>& inputHold()
{
    static std::unique_ptr<KVZInputHold> hold;
    return hold;
}
} // namespace

KVZCommandLock::KVZCommandLock()
{
    if (depth++ > 0)
        return;
    inputHold() = std::make_unique<KVZInputHold>();
    if (handler())
        handler()(true);
}

KVZCommandLock::~KVZCommandLock()
{
    if (--depth > 0)
        return;
    // Undone in reverse: the commands unlock while the input is still held, which ends last.
    if (handler())
        handler()(false);
    inputHold().reset();
}

bool KVZCommandLock::active()
{
    return depth > 0;
}

void KVZCommandLock::setHandler(std::function<void(bool locked)> lockWindow)
{
    handler() = std::move(lockWindow);
}
