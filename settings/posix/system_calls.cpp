/*
 * Fills the table of system calls with the C library's own, some through thin wrappers.
 */
#include "settings/system_calls.h"

#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <unistd.h>

namespace settings {

namespace {

// open is variadic, so its address does not fit the table's three-parameter pointer.
int RealOpen(const char* path, int flags, mode_t mode) {
    return ::open(path, flags, mode);
}

int RealStat(const char* path, struct stat* status) {
    return ::stat(path, status);
}

int RealLstat(const char* path, struct stat* status) {
    return ::lstat(path, status);
}

int RealFstat(int fd, struct stat* status) {
    return ::fstat(fd, status);
}

// Matched to the fields by position: swapping two of one signature, such as fsync and close, would
// still compile.
const SystemCalls Real{
    RealOpen,   ::read,      ::write,   ::fsync,   ::close,    ::rename,
    ::unlink,   RealStat,    RealLstat, RealFstat, ::fchmod,   ::fchown,
    ::readlink, ::getrandom, ::opendir, ::readdir, ::closedir, ::flock,
};

} // namespace

const SystemCalls& RealSystemCalls() {
    return Real;
}

} // namespace settings
