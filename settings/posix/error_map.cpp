#include "settings/error_map.h"

#include <cerrno>

namespace settings {

IOError IOErrorFromSystemError(unsigned long error) {
    switch (error) {
    case ENOENT:
        return IOError(FileNotFoundCode);
    case ENOTDIR:
        return IOError(InvalidFilenameCode).Because("a part of the path is not a folder");
    case ENAMETOOLONG:
        return IOError(InvalidFilenameCode).Because("the name is too long");
    case ELOOP:
        return IOError(InvalidFilenameCode).Because("too many links");
    case EMFILE:
        return IOError(TooManyOpenFilesCode).Because("this program has too many files open");
    case ENFILE:
        return IOError(TooManyOpenFilesCode).Because("the system has too many files open");
    case EACCES:
    case EPERM:
        return IOError(AccessDeniedCode).Because("no permission");
    case EROFS:
        return IOError(AccessDeniedCode).Because("a read-only file system");
    case EISDIR:
        return IOError(AccessDeniedCode).Because("a folder");
    case ENOSPC:
        return IOError(ShortWriteCode).Because("no space left on the device");
#ifdef EDQUOT
    case EDQUOT:
        return IOError(ShortWriteCode).Because("the disk quota is used up");
#endif
    case EFBIG:
        return IOError(EFBIG, NumberedIOErrorMessage(EFBIG)).Because("beyond the file-size limit");
    case ENXIO:
        return IOError(ENXIO, NumberedIOErrorMessage(ENXIO)).Because("a socket or a device");
    case EBUSY:
        return IOError(EBUSY, NumberedIOErrorMessage(EBUSY))
            .Because("a mount point, or in use by the system");
    case EWOULDBLOCK:
        return IOError(EWOULDBLOCK, NumberedIOErrorMessage(EWOULDBLOCK))
            .Because("another program is changing it");
    default:
        return IOError(static_cast<int>(error), NumberedIOErrorMessage(static_cast<int>(error)));
    }
}

IOError LockHeldError() {
    return IOErrorFromSystemError(EWOULDBLOCK);
}

IOError NameTakenError() {
    return IOErrorFromSystemError(EEXIST);
}

} // namespace settings
