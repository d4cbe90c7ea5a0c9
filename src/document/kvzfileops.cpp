/*
 * Carries out file operations through Qt and Linux system calls, answering failure with false or
 * Failed and leaving the reason in one text shared by the whole process. Callers reach the
 * operations through instance, which hands out the installed object or else a built-in one.
 * Operations that the file system may lack have a second way: copy falls back from the kernel to a
 * buffer, renameIfFree to a hard link, and link to copy. An errno must be saved before any further
 * call, since clean-up can overwrite it.
 */
#include "kvzfileops.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
KVZFileOps* installed = nullptr;

QString& reasonOfLastFailure()
{
    // Created on first use, so it is ready even for a call made while other static objects are
    // still being set up.
    static QString reason;
    return reason;
}
} // namespace

namespace {
// Copies in the kernel where it can (copy_file_range), else through a large
// buffer. The target is created new and removed again on any failure.
bool copyFileContents(int in, int out, off_t size)
{
    off_t left = size;
    while (left > 0) {
        // Null offsets make the kernel use and advance both descriptors' own positions. If it
        // copies 1 MB of 3 and then gives up, the buffer loop below therefore carries on at the
        // second MB.
        const ssize_t n = ::copy_file_range(in, nullptr, out, nullptr, size_t(left), 0);
        if (n > 0) {
            left -= n;
            continue;
        }
        if (n == 0)
            return false; // the source became shorter
        if (errno == EINTR)
            continue;
        // These four errors mean that the kernel cannot copy between this pair of files, so the
        // buffer is tried. Others, such as a full disk, would only come back there.
        if (errno != ENOSYS && errno != EXDEV && errno != EINVAL && errno != EOPNOTSUPP)
            return false;
        QByteArray buffer(1 << 20, Qt::Uninitialized);
        // This loop runs to the end of the file instead of counting down left, so it answers for
        // the whole function.
        for (;;) {
            const ssize_t got = ::read(in, buffer.data(), size_t(buffer.size()));
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0)
                return false;
            if (got == 0)
                return true;
            // write may take only part of a block: of 1048576 bytes read it may accept 4096, and
            // the next turn sends the rest from that offset.
            for (ssize_t done = 0; done < got;) {
                const ssize_t put = ::write(out, buffer.constData() + done, size_t(got - done));
                if (put < 0 && errno == EINTR)
                    continue;
                if (put <= 0)
                    return false;
                done += put;
            }
        }
    }
    return true;
}
} // namespace

bool KVZFileOps::copy(const QString& from, const QString& to)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    const int in = ::open(source.constData(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return failed(errno);
    struct stat st
    {
    };
    if (::fstat(in, &st) != 0 || !S_ISREG(st.st_mode)) {
        // Only plain files are copied.
        const int error = ::fstat(in, &st) != 0 ? errno : S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
        ::close(in);
        return failed(error);
    }
    // O_EXCL refuses an existing target with EEXIST, which also means that the unlink further down
    // removes only a file created here. The mask passes on the permission bits, less the umask,
    // and drops set-user-id and similar bits.
    const int out = ::open(target.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, st.st_mode & 0777);
    if (out < 0) {
        const int error = errno;
        ::close(in);
        return failed(error);
    }
    // A kernel copy that ends early returns 0 without setting errno; clearing it keeps an older
    // error from being reported as the reason.
    errno = 0;
    bool ok = copyFileContents(in, out, st.st_size);
    // A short source reads as an input/output error: the file changed under the copy.
    int error = ok ? 0 : (errno != 0 ? errno : EIO);
    // Some file systems report a failed write only at close, so a copy counts as done only after
    // it. An earlier error is kept as the reason.
    if (::close(out) != 0 && ok) {
        ok = false;
        error = errno;
    }
    ::close(in);
    if (!ok) {
        ::unlink(target.constData());
        return failed(error);
    }
    return true;
}

bool KVZFileOps::rename(const QString& from, const QString& to)
{
    QFile file(from);
    // QFile::rename refuses an existing target and can fall back to copying and deleting where a
    // direct rename fails.
    if (file.rename(to))
        return true;
    setLastError(file.errorString());
    return false;
}

KVZFileOps::Placement KVZFileOps::renameIfFree(const QString& from, const QString& to)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    int error = renameNoReplace(source, target);
    // The kernel or the file system does not know the no-replace flag. A hard link gives the same
    // guarantee, since it also fails with EEXIST when the name is taken.
    if (error == EINVAL || error == ENOSYS) {
        error = hardLink(source, target);
        if (error == 0) {
            // The copy is in place under its new name; a part left behind harms nothing.
            ::unlink(source.constData());
            return Placement::Placed;
        }
        if (error == EPERM || error == EOPNOTSUPP || error == ENOSYS) {
            setLastError(QCoreApplication::translate(
                "KVZFileOps", "Das Laufwerk kann eine Datei nicht umbenennen, ohne eine gleichnamige "
                              "Datei zu ersetzen."));
            return Placement::Failed;
        }
    }
    if (error == 0)
        return Placement::Placed;
    // Reached from either way, and the last error text stays untouched because a taken name is an
    // answer, not a failure.
    if (error == EEXIST)
        return Placement::Taken;
    failed(error);
    return Placement::Failed;
}

int KVZFileOps::renameNoReplace(const QByteArray& from, const QByteArray& to)
{
    return ::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0 ? 0
                                                                                                    : errno;
}

int KVZFileOps::hardLink(const QByteArray& existing, const QByteArray& newName)
{
    return ::link(existing.constData(), newName.constData()) == 0 ? 0 : errno;
}

bool KVZFileOps::replace(const QString& from, const QString& to)
{
    // The system's rename swaps the name in one step but works only within one file system; across
    // two it fails with EXDEV. failed answers false, so the whole expression does too.
    return ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0 ||
           failed(errno);
}

bool KVZFileOps::link(const QString& existing, const QString& newName)
{
    // The leading :: picks the system call; a plain link would find this class's own method.
    if (::link(QFile::encodeName(existing).constData(), QFile::encodeName(newName).constData()) == 0)
        return true;
    const int error = errno;
    // A copy cannot help when the source is absent or the new name is taken, so the link's own
    // error is reported. It was saved because the exists calls may change errno.
    if (!QFile::exists(existing) || QFile::exists(newName))
        return failed(error);
    // No second name on this file system: a copy.
    return copy(existing, newName);
}

bool KVZFileOps::remove(const QString& path)
{
    QFile file(path);
    if (file.remove())
        return true;
    setLastError(file.errorString());
    return false;
}

bool KVZFileOps::makePath(const QString& folder)
{
    // Cleaning removes a trailing "/", without which path() would give the folder itself instead
    // of its parent.
    const QString path = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    if (QFileInfo(path).isDir())
        return true;
    const QString above = QFileInfo(path).path();
    // Parents are made first: for /a/b/c with only /a present, the calls go up to /a, then create
    // /a/b and /a/b/c. The root is its own parent, which ends the recursion.
    if (above != path && !makePath(above))
        return false;
    if (::mkdir(QFile::encodeName(path).constData(), 0777) == 0)
        return true;
    const int error = errno;
    // EEXIST with a folder in place means that someone else created it since the test above, which
    // is as good as success. A plain file of that name remains a failure.
    return (error == EEXIST && QFileInfo(path).isDir()) || failed(error);
}

namespace {
// 0, or the errno of the failed open or sync.
int syncPath(const QString& path, int flags, int (*sync)(int))
{
    // Syncing needs no write access, so a read-only descriptor serves files and folders alike.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | flags);
    if (fd < 0)
        return errno;
    int result;
    do
        result = sync(fd);
    while (result != 0 && errno == EINTR);
    const int error = result == 0 ? 0 : errno;
    ::close(fd);
    return error;
}
} // namespace

bool KVZFileOps::syncFile(const QString& path)
{
    const int error = syncPath(path, 0, ::fdatasync);
    return error == 0 || failed(error);
}

bool KVZFileOps::syncFolder(const QString& folder)
{
    // Some file systems cannot sync a folder; their renames need no sync.
    const int error = syncPath(folder, O_DIRECTORY, ::fsync);
    return error == 0 || error == EINVAL || error == ENOTSUP || failed(error);
}

KVZFileOps::Volume KVZFileOps::volumeOf(const QString& folder)
{
    const QStorageInfo info(folder);
    Volume volume;
    volume.validAndReady = info.isValid() && info.isReady();
    volume.name = info.displayName();
    volume.bytesAvailable = info.bytesAvailable();
    return volume;
}

KVZFileOps* KVZFileOps::instance()
{
    static KVZFileOps real;
    return installed ? installed : &real;
}

void KVZFileOps::setInstance(KVZFileOps* ops)
{
    installed = ops;
}

QString KVZFileOps::lastError()
{
    return reasonOfLastFailure();
}

void KVZFileOps::setLastError(const QString& reason)
{
    reasonOfLastFailure() = reason;
}

bool KVZFileOps::failed(int errorNumber)
{
    // Always answers false, so that a caller can note the reason and return in one statement.
    setLastError(qt_error_string(errorNumber));
    return false;
}
