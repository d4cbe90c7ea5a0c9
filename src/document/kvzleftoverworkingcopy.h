#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QStringList>

#include <functional>

// A working copy found beside a diary when it is opened: another instance's open file
// (refused), a crash remnant of this user on this computer (kept) or of no use (discarded).
class KVZLeftoverWorkingCopy
{
public:
    enum Outcome
    {
        Stop,
        Discard,
        Keep
    };

    static constexpr const char* ProbeConnection = "KDXLOCK";

    KVZLeftoverWorkingCopy(const QString& diaryPath, const QString& workingCopy, const QString& lockInfoPath);

    // Rolls back the side database of the diary before a working copy is discarded.
    std::function<void(const QString& diaryPath)> resetDocumentsDb;
    // The write that shows whether the copy is free; tests make it fail.
    std::function<QSqlError(QSqlDatabase db)> writeProbe = defaultWriteProbe;
    static QSqlError defaultWriteProbe(QSqlDatabase db);

    // Runs with the busy cursor set; restores it before every box.
    Outcome handle();

    bool refusedInUse() const { return inUse; }        // `ok` becomes false
    bool lockInfoPathLost() const { return pathLost; } // the document forgets the lock-info path
    QString setAsideAs() const { return setAside; }    // where a damaged copy went

    // The keep rules for an intact, unlocked working copy.
    enum Decision
    {
        DiscardKeepLockInfo,
        DiscardWithLockInfo,
        KeepBoth
    };
    static Decision decide(bool lockInfoExists, bool lockInfoReadable, const QStringList& lines,
                           const QString& user, const QString& computer);

    static QString inUseText(const QString& lockInfoPath);

    // Whether another program holds the working copy (or it cannot be told): the probe's write is
    // refused for another reason than damage. Shows nothing; the document's connection stays.
    static bool heldByAnother(const QString& workingCopy);

private:
    enum ProbeResult
    {
        ProbeFailed,
        ProbeInUse,
        ProbeIntact,
        ProbeDamaged
    };

    ProbeResult probe();
    Outcome discard(bool withLockInfo);
    Outcome putAside();
    bool removeFile(const QString& path);
    void showInUse();

    QString diary;
    QString working;
    QString lockInfo;
    bool inUse = false;
    bool pathLost = false;
    QString setAside;
};
