/*
 * Holds one process-wide set of hooks; the static wrappers answer a default while the hook they
 * use is empty.
 */
#include "kvzshellhooks.h"

KVZShellHooks& KVZShellHooks::instance()
{
    static KVZShellHooks hooks;
    return hooks;
}

void KVZShellHooks::reset()
{
    // Assigns over the one object, so references taken earlier from instance() stay valid and see
    // the emptied hooks.
    instance() = KVZShellHooks();
}

int KVZShellHooks::callCurrentReport()
{
    const KVZShellHooks& hooks = instance();
    return hooks.currentReport ? hooks.currentReport() : -1;
}

bool KVZShellHooks::callSubmitEdits()
{
    const KVZShellHooks& hooks = instance();
    return !hooks.submitEdits || hooks.submitEdits();
}

int KVZShellHooks::callSaveOpenDiary(const std::function<int()>& save)
{
    const KVZShellHooks& hooks = instance();
    if (hooks.saveOpenDiary)
        return hooks.saveOpenDiary(save);
    return callSubmitEdits() ? save() : 1;
}
