// A file system that cannot lock, for a real process: preloaded, this flock fails as it does
// on some network file systems, with the error number in BIDQUILL_FLOCK_ERROR (ENOLCK if
// unset).
#include <cerrno>
#include <cstdlib>
#include <sys/file.h>

extern "C" int flock(int, int) {
    const char* error = std::getenv("BIDQUILL_FLOCK_ERROR");
    errno = error != nullptr ? std::atoi(error) : ENOLCK;
    return -1;
}
