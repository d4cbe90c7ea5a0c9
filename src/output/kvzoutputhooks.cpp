/*
 * Holds one set of hooks for the whole program, built on first use.
 */
#include "kvzoutputhooks.h"

KVZOutputHooks& KVZOutputHooks::instance()
{
    static KVZOutputHooks hooks;
    return hooks;
}

void KVZOutputHooks::reset()
{
    // Assigns in place, so references obtained from instance() stay valid.
    instance() = KVZOutputHooks();
}
