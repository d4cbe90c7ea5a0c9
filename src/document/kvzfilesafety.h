#pragma once

#include <QString>

#include <functional>

// Files replaced only by complete copies: the copy is made under a temporary name beside the
// target (ending in KVZFileOps::PartSuffix), synced, checked when asked, and moved over the
// target in one step. On any failure the temporary copy goes and the target stays as it was.
class KVZFileSafety
{
public:
    enum Result
    {
        Replaced,
        CopyFailed,  // the copy could not be made or synced
        CheckFailed, // the copy is not a sound database (check)
        ReplaceFailed,
        Ready // copyBeside: the copy waits beside the target
    };

    using Check = std::function<bool(const QString& copy)>;

    // On a failure KVZFileOps::lastError() names the system's reason of the failed step.
    static Result replaceWithCopy(const QString& source, const QString& target, const Check& check = {});
    // The two halves of replaceWithCopy, for work between them: the copy made, synced and
    // checked under part (Ready), then moved over the target (Replaced).
    static Result copyBeside(const QString& source, const QString& target, const Check& check, QString& part);
    static Result moveOver(const QString& part, const QString& target);
    // A free temporary name beside target.
    static QString partNameFor(const QString& target);
    // Whether the SQLite file reads as sound ("PRAGMA quick_check" on a read-only connection).
    static bool quickCheck(const QString& path);
    // Whether two paths name one file or folder: equal canonical paths (a trailing "/", "..",
    // symbolic links); a path that does not exist is compared in its cleaned absolute form.
    static bool sameFile(const QString& a, const QString& b);
};
