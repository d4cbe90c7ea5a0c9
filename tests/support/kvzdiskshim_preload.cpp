// Preloaded into a test program (LD_PRELOAD) to let the real system calls fail as on a full
// disk or in a folder without write permission, for the paths the test names in the
// environment (each a path prefix; unset: nothing changes):
//   KVZ_SHIM_FULL      every write into a file whose path begins with it fails with ENOSPC
//   KVZ_SHIM_READONLY  creating a file or a folder, opening for writing, renaming, linking and
//                      removing a path that begins with it fail with EACCES
//   KVZ_SHIM_PROTECTED the file of exactly this path is write-protected, also for root: asking
//                      for write access and opening it for writing fail with EACCES
// The test program finds kvz_disk_shim_loaded() when the shim is there.
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/uio.h>
#include <unistd.h>

namespace {
// Finds the definition of name that comes after this library in the search order, normally the C
// library's. Calling write() by name inside write() would only call the shim again. The cast is
// unchecked, so F must repeat the exact signature of the function named.
template <typename F> F real(const char* name)
{
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

// Compares characters, not path components: the prefix "/tmp/a" also matches "/tmp/ab/file". End
// the prefix with a slash to mean one folder only.
bool startsWith(const char* path, const char* prefix)
{
    return prefix && *prefix && path && std::strncmp(path, prefix, std::strlen(prefix)) == 0;
}

// The path an open file descriptor names; false when unknown.
bool pathOfFd(int fd, char* path)
{
    char link[64];
    // snprintf returns the length it wanted to write, so a result of 64 or more means the text was
    // cut.
    if (snprintf(link, sizeof link, "/proc/self/fd/%d", fd) >= int(sizeof link))
        return false;
    // readlink adds no terminating zero; reading at most PATH_MAX - 1 bytes keeps a place for the
    // one set below. The buffer passed in must therefore hold PATH_MAX bytes.
    const ssize_t n = readlink(link, path, PATH_MAX - 1);
    if (n <= 0)
        return false;
    path[n] = 0;
    return true;
}

// An absolute form of a path given relative to a folder descriptor.
bool absolutePath(int dirfd, const char* given, char* path)
{
    if (!given)
        return false;
    // An absolute path ignores dirfd, as the *at calls themselves do. Nothing is normalized:
    // symbolic links and ".." stay in the text that is later compared.
    if (given[0] == '/')
        return snprintf(path, PATH_MAX, "%s", given) < PATH_MAX;
    char folder[PATH_MAX];
    // AT_FDCWD is a marker and no open descriptor, so it has no entry under /proc/self/fd and the
    // working folder is asked for instead.
    if (dirfd == AT_FDCWD) {
        if (!getcwd(folder, sizeof folder))
            return false;
    } else if (!pathOfFd(dirfd, folder)) {
        return false;
    }
    // With the folder "/tmp/t" and the name "a.db" this gives "/tmp/t/a.db". A result too long for
    // the buffer counts as unknown.
    return snprintf(path, PATH_MAX, "%s/%s", folder, given) < PATH_MAX;
}

// Judges by the path behind the descriptor at the time of the call, and reads the environment anew
// each time. A test can thus fill the disk under a file that is already open, and empty it again.
bool full(int fd)
{
    const char* prefix = std::getenv("KVZ_SHIM_FULL");
    if (!prefix || !*prefix)
        return false;
    char path[PATH_MAX];
    return pathOfFd(fd, path) && startsWith(path, prefix);
}

bool readOnly(int dirfd, const char* given)
{
    const char* prefix = std::getenv("KVZ_SHIM_READONLY");
    if (!prefix || !*prefix)
        return false;
    char path[PATH_MAX];
    // A path that cannot be worked out does not match, so the call goes on to the real function,
    // which reports its own error.
    return absolutePath(dirfd, given, path) && startsWith(path, prefix);
}

bool writeProtected(int dirfd, const char* given)
{
    const char* protectedPath = std::getenv("KVZ_SHIM_PROTECTED");
    if (!protectedPath || !*protectedPath)
        return false;
    char path[PATH_MAX];
    // The whole path must be equal, so a neighbour such as the same name with "-journal" added
    // stays writable.
    return absolutePath(dirfd, given, path) && std::strcmp(path, protectedPath) == 0;
}

// For the open family only. Renaming and removing ask readOnly() alone, because on a real system
// they depend on the rights of the folder and not on those of the file.
bool refusesWrite(int dirfd, const char* path)
{
    return readOnly(dirfd, path) || writeProtected(dirfd, path);
}

bool writes(int flags)
{
    // O_RDONLY is 0 and cannot be tested as a bit, so the writing flags are looked for instead.
    // O_CREAT counts even when the file already exists and is only to be read.
    return (flags & (O_WRONLY | O_RDWR | O_CREAT | O_TRUNC)) != 0;
}

template <typename T> T refuse(int error, T answer)
{
    errno = error;
    return answer;
}
} // namespace

extern "C" {
// C linkage keeps this name unmangled for a lookup by dlsym; the functions below need it too, to
// take the place of the C library's functions of the same names.
int kvz_disk_shim_loaded()
{
    return 1;
}

ssize_t write(int fd, const void* buffer, size_t n)
{
    // The refusal is total: no part of the buffer is written first, so callers never see a short
    // write from here. Writing zero bytes needs no space and passes.
    if (n > 0 && full(fd))
        return refuse<ssize_t>(ENOSPC, -1);
    return real<ssize_t (*)(int, const void*, size_t)>("write")(fd, buffer, n);
}

ssize_t pwrite(int fd, const void* buffer, size_t n, off_t offset)
{
    if (n > 0 && full(fd))
        return refuse<ssize_t>(ENOSPC, -1);
    return real<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite")(fd, buffer, n, offset);
}

// The 64-bit variants are symbols of their own. Which one a program calls depends on how it was
// built for large files, so both must be replaced.
ssize_t pwrite64(int fd, const void* buffer, size_t n, off64_t offset)
{
    if (n > 0 && full(fd))
        return refuse<ssize_t>(ENOSPC, -1);
    return real<ssize_t (*)(int, const void*, size_t, off64_t)>("pwrite64")(fd, buffer, n, offset);
}

ssize_t writev(int fd, const struct iovec* vector, int count)
{
    if (full(fd))
        return refuse<ssize_t>(ENOSPC, -1);
    return real<ssize_t (*)(int, const struct iovec*, int)>("writev")(fd, vector, count);
}

ssize_t copy_file_range(int in, off64_t* inOffset, int out, off64_t* outOffset, size_t n, unsigned flags)
{
    // Only the target counts; copying out of a file under the prefix still works.
    if (full(out))
        return refuse<ssize_t>(ENOSPC, -1);
    return real<ssize_t (*)(int, off64_t*, int, off64_t*, size_t, unsigned)>("copy_file_range")(
        in, inOffset, out, outOffset, n, flags);
}

// The target descriptor comes first here, the other way round from copy_file_range.
ssize_t sendfile(int out, int in, off_t* offset, size_t n)
{
    if (full(out))
        return refuse<ssize_t>(ENOSPC, -1);
    return real<ssize_t (*)(int, int, off_t*, size_t)>("sendfile")(out, in, offset, n);
}

ssize_t sendfile64(int out, int in, off64_t* offset, size_t n)
{
    if (full(out))
        return refuse<ssize_t>(ENOSPC, -1);
    return real<ssize_t (*)(int, int, off64_t*, size_t)>("sendfile64")(out, in, offset, n);
}

// Reserving space must fail as well, or a program that does so before writing would believe that
// the disk has room.
int fallocate(int fd, int mode, off_t offset, off_t length)
{
    if (full(fd))
        return refuse(ENOSPC, -1);
    return real<int (*)(int, int, off_t, off_t)>("fallocate")(fd, mode, offset, length);
}

int fallocate64(int fd, int mode, off64_t offset, off64_t length)
{
    if (full(fd))
        return refuse(ENOSPC, -1);
    return real<int (*)(int, int, off64_t, off64_t)>("fallocate64")(fd, mode, offset, length);
}

int posix_fallocate(int fd, off_t offset, off_t length)
{
    // Unlike fallocate, the posix_ functions return the error number itself and do not report
    // through errno, so refuse() does not fit here.
    if (full(fd))
        return ENOSPC;
    return real<int (*)(int, off_t, off_t)>("posix_fallocate")(fd, offset, length);
}

int posix_fallocate64(int fd, off64_t offset, off64_t length)
{
    if (full(fd))
        return ENOSPC;
    return real<int (*)(int, off64_t, off64_t)>("posix_fallocate64")(fd, offset, length);
}

// A macro and not a function, because va_start works only inside the variadic function itself. It
// declares mode in the function that uses it and expects the last named parameter there to be
// called flags.
#define KVZ_SHIM_OPEN(name)                                                                                  \
    mode_t mode = 0;                                                                                         \
    if (flags & (O_CREAT | O_TMPFILE)) {                                                                     \
        va_list args;                                                                                        \
        va_start(args, flags);                                                                               \
        mode = va_arg(args, mode_t);                                                                         \
        va_end(args);                                                                                        \
    }

// Opening for reading alone goes through even under the read-only prefix, so existing files there
// can still be read.
int open(const char* path, int flags, ...)
{
    KVZ_SHIM_OPEN(open)
    if (writes(flags) && refusesWrite(AT_FDCWD, path))
        return refuse(EACCES, -1);
    return real<int (*)(const char*, int, ...)>("open")(path, flags, mode);
}

int open64(const char* path, int flags, ...)
{
    KVZ_SHIM_OPEN(open64)
    if (writes(flags) && refusesWrite(AT_FDCWD, path))
        return refuse(EACCES, -1);
    return real<int (*)(const char*, int, ...)>("open64")(path, flags, mode);
}

// A relative path is judged from dirfd, not from the working folder.
int openat(int dirfd, const char* path, int flags, ...)
{
    KVZ_SHIM_OPEN(openat)
    if (writes(flags) && refusesWrite(dirfd, path))
        return refuse(EACCES, -1);
    return real<int (*)(int, const char*, int, ...)>("openat")(dirfd, path, flags, mode);
}

int openat64(int dirfd, const char* path, int flags, ...)
{
    KVZ_SHIM_OPEN(openat64)
    if (writes(flags) && refusesWrite(dirfd, path))
        return refuse(EACCES, -1);
    return real<int (*)(int, const char*, int, ...)>("openat64")(dirfd, path, flags, mode);
}

int access(const char* path, int mode)
{
    // Only write access to the one protected file is denied here. Questions about reading or
    // existence get the real answer, and so do paths under the read-only prefix.
    if ((mode & W_OK) && writeProtected(AT_FDCWD, path))
        return refuse(EACCES, -1);
    return real<int (*)(const char*, int)>("access")(path, mode);
}

int faccessat(int dirfd, const char* path, int mode, int flags)
{
    if ((mode & W_OK) && writeProtected(dirfd, path))
        return refuse(EACCES, -1);
    return real<int (*)(int, const char*, int, int)>("faccessat")(dirfd, path, mode, flags);
}

int rename(const char* from, const char* to)
{
    // Renaming changes both folders, so a forbidden path on either side is enough to refuse it.
    if (readOnly(AT_FDCWD, from) || readOnly(AT_FDCWD, to))
        return refuse(EACCES, -1);
    return real<int (*)(const char*, const char*)>("rename")(from, to);
}

int renameat(int fromDir, const char* from, int toDir, const char* to)
{
    if (readOnly(fromDir, from) || readOnly(toDir, to))
        return refuse(EACCES, -1);
    return real<int (*)(int, const char*, int, const char*)>("renameat")(fromDir, from, toDir, to);
}

int renameat2(int fromDir, const char* from, int toDir, const char* to, unsigned flags)
{
    if (readOnly(fromDir, from) || readOnly(toDir, to))
        return refuse(EACCES, -1);
    return real<int (*)(int, const char*, int, const char*, unsigned)>("renameat2")(fromDir, from, toDir, to,
                                                                                    flags);
}

int link(const char* existing, const char* newName)
{
    // Only the new name is tested, since linking adds nothing to the folder of the existing file.
    if (readOnly(AT_FDCWD, newName))
        return refuse(EACCES, -1);
    return real<int (*)(const char*, const char*)>("link")(existing, newName);
}

int linkat(int fromDir, const char* existing, int toDir, const char* newName, int flags)
{
    if (readOnly(toDir, newName))
        return refuse(EACCES, -1);
    return real<int (*)(int, const char*, int, const char*, int)>("linkat")(fromDir, existing, toDir, newName,
                                                                            flags);
}

int mkdir(const char* path, mode_t mode)
{
    if (readOnly(AT_FDCWD, path))
        return refuse(EACCES, -1);
    return real<int (*)(const char*, mode_t)>("mkdir")(path, mode);
}

int mkdirat(int dirfd, const char* path, mode_t mode)
{
    if (readOnly(dirfd, path))
        return refuse(EACCES, -1);
    return real<int (*)(int, const char*, mode_t)>("mkdirat")(dirfd, path, mode);
}

int unlink(const char* path)
{
    if (readOnly(AT_FDCWD, path))
        return refuse(EACCES, -1);
    return real<int (*)(const char*)>("unlink")(path);
}

int unlinkat(int dirfd, const char* path, int flags)
{
    // With AT_REMOVEDIR in flags this call removes folders, and the same test covers them.
    if (readOnly(dirfd, path))
        return refuse(EACCES, -1);
    return real<int (*)(int, const char*, int)>("unlinkat")(dirfd, path, flags);
}
} // extern "C"
