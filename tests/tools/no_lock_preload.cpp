// A file system that cannot lock, for a real process: preloaded, this flock fails as it does
// on some network file systems.
#include <cerrno>
#include <sys/file.h>

extern "C" int flock(int, int) {
    errno = ENOLCK;
    return -1;
}
