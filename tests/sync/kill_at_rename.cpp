// A preload library for the kill tests: the process that loads it (LD_PRELOAD) kills itself
// with SIGKILL right after a file rename succeeds whose destination path contains
// KZ_KILL_RENAME_INTO, at the KZ_KILL_RENAME_AFTER-th such rename (default the first). It
// stops a run at an exact step of its work, as a power cut or an impatient user would.
// With KZ_OTHER_DISK set to a folder, a rename into or out of that folder fails with EXDEV, as
// between two file systems: the run copies instead.

#include <dlfcn.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>

namespace {

std::atomic<int> renamesSeen{0};

void afterRename(int result, const char *destination)
{
    const char *into = std::getenv("KZ_KILL_RENAME_INTO");
    if (result != 0 || !into || !*into || !destination || !std::strstr(destination, into))
        return;
    const char *after = std::getenv("KZ_KILL_RENAME_AFTER");
    const int limit = after ? std::atoi(after) : 1;
    if (++renamesSeen >= limit)
        std::raise(SIGKILL);
}

// True when exactly one of the two paths lies in KZ_OTHER_DISK.
bool acrossDisks(const char *from, const char *to)
{
    const char *disk = std::getenv("KZ_OTHER_DISK");
    if (!disk || !*disk || !from || !to)
        return false;
    const size_t length = std::strlen(disk);
    return (std::strncmp(from, disk, length) == 0) != (std::strncmp(to, disk, length) == 0);
}

} // namespace

extern "C" {

int rename(const char *from, const char *to)
{
    using Fn = int (*)(const char *, const char *);
    static const Fn next = reinterpret_cast<Fn>(dlsym(RTLD_NEXT, "rename"));
    if (acrossDisks(from, to)) {
        errno = EXDEV;
        return -1;
    }
    const int result = next(from, to);
    afterRename(result, to);
    return result;
}

// QFile::rename uses renameat2 where the C library has it.
int renameat2(int fromDir, const char *from, int toDir, const char *to, unsigned int flags)
{
    using Fn = int (*)(int, const char *, int, const char *, unsigned int);
    static const Fn next = reinterpret_cast<Fn>(dlsym(RTLD_NEXT, "renameat2"));
    if (acrossDisks(from, to)) {
        errno = EXDEV;
        return -1;
    }
    const int result = next(fromDir, from, toDir, to, flags);
    afterRename(result, to);
    return result;
}

} // extern "C"
