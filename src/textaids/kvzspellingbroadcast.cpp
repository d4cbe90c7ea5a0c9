/*
 * Builds the one broadcast on first use; later calls share it.
 */
#include "kvzspellingbroadcast.h"

KVZSpellingBroadcast* KVZSpellingBroadcast::instance()
{
    static KVZSpellingBroadcast broadcast;
    return &broadcast;
}
