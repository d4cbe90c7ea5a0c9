#pragma once

#include <QSqlDatabase>
#include <QString>

// Integrity answer of a diary database, search for its newest intact backup and the
// restore that sets a damaged diary aside. Shows no message; the open does that.
class KVZIntegrityCheck
{
public:
    KVZIntegrityCheck() = delete;

    enum RestoreResult
    {
        Restored = 0,
        EmptyPath = 1,
        NoFile = 2,
        RenameFailed = 3,
        CopyFailed = 4
    };

    static constexpr const char* ProbeConnection = "BCKTEST";
    static constexpr const char* NumberOfBackupsKey = "file/NumberOfBackups";
    static constexpr int MinimumBackupGenerations = 8;

    // "ok" for an intact database; anything else (the empty text too) means damaged.
    static QString check(QSqlDatabase db);
    // The same answer for a file, opened on its own probe connection.
    static QString checkFile(const QString& path, const QString& connectionName);

    // Backup generation i of the diary at path: P.bak, P.01.bak .. P.09.bak, P.10.bak ..
    static QString backupName(const QString& path, int generation);
    static QString findBackup(const QString& path, int& found);

    // Where a damaged diary is set aside: Projekt.ERROR.kz2, Projekt.ERROR.01.kz2 ..
    static QString damagedFileName(const QString& path);
    static int restore(const QString& path, const QString& backup, QString& newName, QString& error);
};
