#include "kvzdocumenthooks.h"

KVZDocumentHooks& KVZDocumentHooks::instance()
{
    static KVZDocumentHooks hooks;
    return hooks;
}
