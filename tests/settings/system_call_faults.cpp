/*
 * Defines system-call wrappers under the C library's own names, so calls that bind to them can be
 * counted by name and one chosen call made to fail. Start clears the tally, picks the call and its
 * errno value and switches counting on; Stop switches it off and hands back the tally. In between,
 * each wrapper asks Fails first, then either reports the failure or goes on to the library through
 * Next. Outside that window the wrappers only forward.
 */
#include "tests/settings/system_call_faults.h"

#include <cerrno>
#include <cstdarg>
#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>

namespace systemcalls {
namespace {

bool counting = false;
std::map<std::string, int> counts;
std::string failing;
// Counting starts from 0, so -1 matches no call and gives a run that only counts.
int failAtCount = -1;
int failWith = 0;

// Counts the call; true when it is the one to fail, with errno set.
bool Fails(const char* name) {
    if (!counting) {
        return false;
    }
    // The value before the increment is this call's index: failAt 2 fails the third call of that
    // name. The failed call is counted too.
    const int seen = counts[name]++;
    if (name == failing && seen == failAtCount) {
        errno = failWith;
        return true;
    }
    return false;
}

// RTLD_NEXT looks past this object for the next definition; calling the function by name here
// would enter the wrapper again without end.
template <typename Function> Function Next(const char* name) {
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

} // namespace

void Start(const std::string& name, int failAt, int error) {
    counts.clear();
    failing = name;
    failAtCount = failAt;
    failWith = error;
    counting = true;
}

std::map<std::string, int> Stop() {
    counting = false;
    failing.clear();
    return counts;
}

} // namespace systemcalls

using systemcalls::Fails;
using systemcalls::Next;

// A call that fails with -1 and errno, else goes on to the C library's.
#define PASS_ON(result, name, parameters, arguments)                                               \
    extern "C" result name parameters {                                                            \
        if (Fails(#name)) {                                                                        \
            return -1;                                                                             \
        }                                                                                          \
        return Next<result(*) parameters>(#name) arguments;                                        \
    }

PASS_ON(ssize_t, read, (int fd, void* buffer, size_t size), (fd, buffer, size))
PASS_ON(ssize_t, write, (int fd, const void* buffer, size_t size), (fd, buffer, size))
PASS_ON(int, fsync, (int fd), (fd))
PASS_ON(int, fstat64, (int fd, struct stat64* status), (fd, status))
PASS_ON(int, stat64, (const char* path, struct stat64* status), (path, status))
PASS_ON(int, lstat64, (const char* path, struct stat64* status), (path, status))
PASS_ON(int, fchmod, (int fd, mode_t mode), (fd, mode))
PASS_ON(int, fchown, (int fd, uid_t user, gid_t group), (fd, user, group))
PASS_ON(int, flock, (int fd, int operation), (fd, operation))
PASS_ON(int, linkat, (int from, const char* fromPath, int to, const char* toPath, int flags),
        (from, fromPath, to, toPath, flags))
PASS_ON(int, rename, (const char* from, const char* to), (from, to))
PASS_ON(ssize_t, readlink, (const char* path, char* buffer, size_t size), (path, buffer, size))
PASS_ON(int, unlink, (const char* path), (path))
PASS_ON(int, access, (const char* path, int mode), (path, mode))
PASS_ON(ssize_t, getrandom, (void* buffer, size_t size, unsigned flags), (buffer, size, flags))

// Linux gives the descriptor up whatever close reports: a failed close closes it too.
extern "C" int close(int fd) {
    const bool fails = Fails("close");
    // Saved because the real close below may overwrite the errno that Fails set.
    const int error = errno;
    const int result = Next<int (*)(int)>("close")(fd);
    if (fails) {
        errno = error;
        return -1;
    }
    return result;
}

extern "C" int open64(const char* path, int flags, ...) {
    mode_t mode = 0;
    // The mode argument is only there for these flags, and reading an absent one is undefined.
    // O_TMPFILE includes the O_DIRECTORY bit, so the whole mask is compared; otherwise a plain
    // directory open would match.
    if ((flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE) {
        va_list arguments;
        va_start(arguments, flags);
        mode = static_cast<mode_t>(va_arg(arguments, int));
        va_end(arguments);
    }
    if (Fails("open64")) {
        return -1;
    }
    return Next<int (*)(const char*, int, ...)>("open64")(path, flags, mode);
}

extern "C" DIR* opendir(const char* path) {
    if (Fails("opendir")) {
        return nullptr;
    }
    return Next<DIR* (*)(const char*)>("opendir")(path);
}

// Null also means the end of the folder, so only the errno set by Fails tells a caller that this
// is an error.
extern "C" struct dirent64* readdir64(DIR* folder) {
    if (Fails("readdir64")) {
        return nullptr;
    }
    return Next<struct dirent64* (*)(DIR*)>("readdir64")(folder);
}
