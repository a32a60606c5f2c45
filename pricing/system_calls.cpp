/*
 * Keeps a constant table of POSIX calls and a changeable copy that callers reach by reference.
 */
#include "pricing/system_calls.h"

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace pricing {

namespace {

// ::open is variadic, so its address does not fit the three-argument pointer.
int RealOpen(const char* path, int flags, mode_t mode) {
    return ::open(path, flags, mode);
}

const SystemCalls Real{RealOpen, ::read, ::write, ::fsync, ::close, ::rename, ::unlink};

SystemCalls Active = Real;

} // namespace

SystemCalls& ActiveSystemCalls() {
    return Active;
}

const SystemCalls& RealSystemCalls() {
    return Real;
}

} // namespace pricing
