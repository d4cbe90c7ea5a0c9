/*
 * Hands out one shared signal sender, which callers must not delete.
 */
#include "kvzautotextsbroadcast.h"

KVZAutoTextsBroadcast* KVZAutoTextsBroadcast::instance()
{
    static KVZAutoTextsBroadcast broadcast;
    return &broadcast;
}
