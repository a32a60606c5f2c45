/*
 * Maps an errno value to an IOError, with related causes sharing one code.
 */
#include "pricing/errno_to_io_error.h"

#include <cerrno>
#include <string>

namespace pricing {

IOError IOErrorFromErrno(int error) {
    switch (error) {
    case ENOENT:
        return IOError(2);
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
        return IOError(3);
    case EMFILE:
    case ENFILE:
        return IOError(4);
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
        return IOError(5);
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return IOError(ShortWriteCode);
    default:
        // An unlisted errno keeps its own number: EIO, 5 on Linux, gives code 5 and "I/O error 5".
        return IOError(error, "I/O error " + std::to_string(error));
    }
}

} // namespace pricing
