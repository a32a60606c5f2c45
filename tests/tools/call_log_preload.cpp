// What a real process does to make a replacement durable, seen from outside: preloaded, rename
// and fsync are logged to the file BIDQUILL_CALL_LOG names ("rename FROM TO", "fsync file",
// "fsync folder") and then done.
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <sys/stat.h>

namespace {

void Log(const char* what, const char* first, const char* second) {
    const char* path = std::getenv("BIDQUILL_CALL_LOG");
    if (path == nullptr) {
        return;
    }
    if (std::FILE* log = std::fopen(path, "a")) {
        std::fprintf(log, "%s%s%s%s%s\n", what, first ? " " : "", first ? first : "",
                     second ? " " : "", second ? second : "");
        std::fclose(log);
    }
}

template <typename Function> Function Next(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" int rename(const char* from, const char* to) {
    Log("rename", from, to);
    return Next<int (*)(const char*, const char*)>("rename")(from, to);
}

extern "C" int fsync(int fd) {
    struct stat status {};
    const bool folder = fstat(fd, &status) == 0 && S_ISDIR(status.st_mode);
    Log("fsync", folder ? "folder" : "file", nullptr);
    return Next<int (*)(int)>("fsync")(fd);
}
