/*
 * Keeps one shared set of limits, created on first use.
 */
#include "kvzscriptlimits.h"

KVZScriptLimits& KVZScriptLimits::current()
{
    static KVZScriptLimits limits;
    return limits;
}
