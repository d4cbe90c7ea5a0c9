#pragma once

#include <QDateTime>
#include <QMetaType>

// The times of one automatically synchronised diary at its last successful copy: the sync
// file times of the local diary and of its cloud copy. Invalid when never recorded.
struct syncTimes
{
    QDateTime localSyncTime;
    QDateTime cloudSyncTime;

    bool operator==(const syncTimes& other) const
    {
        return localSyncTime == other.localSyncTime && cloudSyncTime == other.cloudSyncTime;
    }
};
Q_DECLARE_METATYPE(syncTimes)
