// The operating-system calls the record-file layer makes, every one of them. Tests may
// point them elsewhere to fail or stall a chosen step; the program always uses the real
// ones.
#pragma once

#include <cstddef>
#include <dirent.h>
#include <sys/stat.h>
#include <sys/types.h>

namespace settings {

struct SystemCalls {
    int (*open)(const char* path, int flags, mode_t mode);
    ssize_t (*read)(int fd, void* buffer, std::size_t count);
    ssize_t (*write)(int fd, const void* buffer, std::size_t count);
    int (*fsync)(int fd);
    int (*close)(int fd);
    int (*rename)(const char* from, const char* to);
    int (*unlink)(const char* path);
    int (*stat)(const char* path, struct stat* status);  // follows links
    int (*lstat)(const char* path, struct stat* status); // does not follow a link
    int (*fstat)(int fd, struct stat* status);
    int (*fchmod)(int fd, mode_t mode);
    int (*fchown)(int fd, uid_t owner, gid_t group);
    ssize_t (*readlink)(const char* path, char* buffer, std::size_t size);
    ssize_t (*getrandom)(void* buffer, std::size_t length, unsigned int flags);
    DIR* (*opendir)(const char* path);
    struct dirent* (*readdir)(DIR* directory);
    int (*closedir)(DIR* directory);
    int (*flock)(int fd, int operation);
};

} // namespace settings
