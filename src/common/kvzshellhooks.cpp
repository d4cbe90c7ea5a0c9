#include "kvzshellhooks.h"

KVZShellHooks& KVZShellHooks::instance()
{
    static KVZShellHooks hooks;
    return hooks;
}

void KVZShellHooks::reset()
{
    instance() = KVZShellHooks();
}
