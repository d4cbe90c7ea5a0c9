#pragma once

#include <QString>

// The rotating backups of a diary file P: generation 0 (the newest) is "P.bak", then
// "P.01.bak" ... "P.09.bak", "P.10.bak" ...; how many are kept is the setting
// "file/NumberOfBackups" (default 5; 0 none). A save and a download from the cloud
// share them.
class KVZBackupGenerations
{
public:
    static constexpr int DefaultCount = 5;
    // The range of the setting, as the backup count dialog offers it.
    static constexpr int MinimumCount = 0;
    static constexpr int MaximumCount = 25;

    explicit KVZBackupGenerations(const QString& path);

    // The setting within the range (`absent` while it is not stored): every save walks
    // the generations, so a count from elsewhere must not make it walk billions.
    static int configured(int absent);

    int count() const { return n; }
    QString name(int generation) const;
    // Removes the generation that drops out next; true when it is gone (or was never there).
    bool dropOldest() const;
    // Moves every generation one up; calls failed(name) for each that could not be moved.
    template <typename Failed> void shiftUp(Failed failed) const
    {
        for (int k = n - 1; k >= 1; --k) {
            if (!shift(k))
                failed(name(k - 1));
        }
    }
    // The present file becomes generation 0 in one step (an old generation 0 is replaced
    // only by a complete one).
    bool makeNewest() const;

    enum class Rotation
    {
        Done,       // also when no backups are kept
        OldestKept, // the oldest generation could not be removed
        NotMade     // the new generation 0 could not be made
    };
    // makeNewest after dropOldest and shiftUp, with the new backup made (a second name of
    // the file) before any generation moves: a refused backup leaves them all as they were.
    // KVZFileOps::lastError() names the reason of a failure.
    Rotation rotate() const;

private:
    bool shift(int generation) const;

    QString path;
    int n;
};
