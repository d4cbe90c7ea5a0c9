#pragma once

#include <QDateTime>

// What one synchronisation does, from the two file times now and the two recorded at the last
// copy (all cut to the whole second).
struct KVZSyncDecision
{
    enum Step
    {
        Nothing,
        Download,
        Upload,
        ConflictLocalOlder, // the diary is older than at the last copy (a backup restored?)
        ConflictBothChanged
    };

    static Step decide(const QDateTime& localNow, const QDateTime& cloudNow, const QDateTime& localSynced,
                       const QDateTime& cloudSynced)
    {
        if (localNow < localSynced)
            return ConflictLocalOlder;
        const bool localChanged = localNow != localSynced;
        const bool cloudChanged = cloudNow != cloudSynced;
        if (localChanged && cloudChanged)
            return ConflictBothChanged;
        if (localChanged)
            return Upload;
        return cloudChanged ? Download : Nothing;
    }
};
