#pragma once

#include <QString>

// The file operations a save goes through. Copies and plain renames never
// replace an existing file; replace() moves a file over another in one step.
// A durable replace syncs the new file before it and its folder after it.
// Tests install their own instance to make single steps fail or to report a
// full volume.
class KVZFileOps
{
public:
    struct Volume
    {
        bool validAndReady = false;
        QString name;
        qint64 bytesAvailable = -1; // -1: the platform cannot tell
    };

    // Temporary copies end in this, so that no reader takes them for a finished file.
    static constexpr const char* PartSuffix = ".part";

    virtual ~KVZFileOps() = default;

    virtual bool copy(const QString& from, const QString& to);
    virtual bool rename(const QString& from, const QString& to);
    // Moves from to the name to, which must be free, in one step that never replaces a file,
    // not even one that takes the name meanwhile: renameat2 without replacing, else (a file
    // system without it) a second name and the first removed. Taken when the name exists;
    // Failed where neither works or another error stops it, lastError() telling why.
    enum class Placement
    {
        Placed,
        Taken,
        Failed
    };
    Placement renameIfFree(const QString& from, const QString& to);
    virtual bool replace(const QString& from, const QString& to);
    // A second name for an existing file (a hard link, else a copy).
    virtual bool link(const QString& existing, const QString& newName);
    virtual bool remove(const QString& path);
    // The folder with every missing folder above it.
    virtual bool makePath(const QString& folder);
    // Forces the file's contents to disk (fdatasync).
    virtual bool syncFile(const QString& path);
    // Forces the folder's entries (renames, new names) to disk.
    virtual bool syncFolder(const QString& folder);
    virtual Volume volumeOf(const QString& folder);

    static KVZFileOps* instance();
    // Installs ops (not owned); null restores the real file system.
    static void setInstance(KVZFileOps* ops);

    // The system's reason why the last failed step failed (its error text, in the user's
    // language where the system has it); a step that succeeds leaves it. Empty before any.
    static QString lastError();
    static void setLastError(const QString& reason);
    // Keeps the reason of a failure over the clean-up steps after it.
    class KeepError
    {
    public:
        KeepError() : reason(lastError()) {}
        ~KeepError() { setLastError(reason); }
        KeepError(const KeepError&) = delete;
        KeepError& operator=(const KeepError&) = delete;

    private:
        QString reason;
    };

protected:
    // Notes the reason of the error number and answers false.
    static bool failed(int errorNumber);
    // The system calls of renameIfFree, each answering 0 or its errno.
    virtual int renameNoReplace(const QByteArray& from, const QByteArray& to);
    virtual int hardLink(const QByteArray& existing, const QByteArray& newName);
};
