#include "settings/error_map.h"

#include <cerrno>

namespace pricing {

IOError IOErrorFromSystemError(unsigned long error) {
    switch (error) {
    case ENOENT:
        return IOError(FileNotFoundCode);
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
        return IOError(InvalidFilenameCode);
    case EMFILE:
    case ENFILE:
        return IOError(TooManyOpenFilesCode);
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
        return IOError(AccessDeniedCode);
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return IOError(ShortWriteCode);
    default:
        return IOError(error, NumberedIOErrorMessage(error));
    }
}

} // namespace pricing
