#pragma once

// Every diary save also keeps the user's configuration, so an earlier one can be
// restored from the last twelve settings files ("KDX-Settings.01.sxf" the newest)
// in the application's data folder.
class KVZSettingsBackup
{
public:
    KVZSettingsBackup() = delete;
    static bool save();
};
