// The operating-system calls the record-file layer makes. Tests may point them elsewhere
// to fail or stall a chosen step; the program always uses the real ones.
#pragma once

#include <cstddef>
#include <sys/types.h>

namespace pricing {

struct SystemCalls {
    int (*open)(const char* path, int flags, mode_t mode);
    ssize_t (*read)(int fd, void* buffer, std::size_t count);
    ssize_t (*write)(int fd, const void* buffer, std::size_t count);
    int (*fsync)(int fd);
    int (*close)(int fd);
    int (*rename)(const char* from, const char* to);
    int (*unlink)(const char* path);
};

// The calls in use; the real ones unless a test has replaced them.
SystemCalls& ActiveSystemCalls();

// The real calls.
const SystemCalls& RealSystemCalls();

} // namespace pricing
