#pragma once

#include <QString>
#include <QStringList>

// Copies a diary to the file the open works on, reading the diary once and
// never writing it. A journal or write-ahead log beside the diary goes along,
// so that SQLite's recovery runs on the copy. While the copy is made, a shared
// lock on the diary keeps other programs from writing it.
class KVZDiarySnapshot
{
public:
    KVZDiarySnapshot() = delete;

    enum Result
    {
        Copied,
        InUse, // another program writes the diary right now
        Failed // the copy could not be made
    };

    static constexpr const char* ProbeConnection = "KDXREAD";

    static Result copy(const QString& diary, const QString& target);
    // The files SQLite keeps beside a database while it is written.
    static QStringList companions(const QString& database);
    // Removes the copy and what SQLite left beside it.
    static void remove(const QString& target);
    // SQLITE_BUSY and SQLITE_LOCKED with their extended codes.
    static bool isLockError(int nativeCode);
};
