/*
 * Sorts errno values into the few codes that have their own wording, adding a short reason where
 * several causes share a code; the rest keep their number. The lock-held and name-taken errors go
 * through the same map, so they look like those of a failed call.
 */
#include "settings/error_map.h"
#include "pricing/translatable.h"

#include <cerrno>

namespace settings {

IOError IOErrorFromSystemError(unsigned long error) {
    switch (error) {
    case ENOENT:
        return IOError(FileNotFoundCode);
    case ENOTDIR:
        return IOError(InvalidFilenameCode)
            .Because(QT_TRANSLATE_NOOP("Reasons", "a part of the path is not a folder"));
    case ENAMETOOLONG:
        return IOError(InvalidFilenameCode)
            .Because(QT_TRANSLATE_NOOP("Reasons", "the name is too long"));
    case ELOOP:
        return IOError(InvalidFilenameCode).Because(QT_TRANSLATE_NOOP("Reasons", "too many links"));
    case EMFILE:
        return IOError(TooManyOpenFilesCode)
            .Because(QT_TRANSLATE_NOOP("Reasons", "this program has too many files open"));
    case ENFILE:
        return IOError(TooManyOpenFilesCode)
            .Because(QT_TRANSLATE_NOOP("Reasons", "the system has too many files open"));
    case EACCES:
    case EPERM:
        return IOError(AccessDeniedCode).Because(QT_TRANSLATE_NOOP("Reasons", "no permission"));
    case EROFS:
        return IOError(AccessDeniedCode)
            .Because(QT_TRANSLATE_NOOP("Reasons", "a read-only file system"));
    case EISDIR:
        return IOError(AccessDeniedCode).Because(QT_TRANSLATE_NOOP("Reasons", "a folder"));
    // Shares its code with a write that stops part-way, so both show "Disk full".
    case ENOSPC:
        return IOError(ShortWriteCode)
            .Because(QT_TRANSLATE_NOOP("Reasons", "no space left on the device"));
#ifdef EDQUOT
    case EDQUOT:
        return IOError(ShortWriteCode)
            .Because(QT_TRANSLATE_NOOP("Reasons", "the disk quota is used up"));
#endif
    case EFBIG:
        return IOError(EFBIG, NumberedIOErrorMessage(EFBIG))
            .Because(QT_TRANSLATE_NOOP("Reasons", "beyond the file-size limit"));
    case ENXIO:
        return IOError(ENXIO, NumberedIOErrorMessage(ENXIO))
            .Because(QT_TRANSLATE_NOOP("Reasons", "a socket or a device"));
    case EBUSY:
        return IOError(EBUSY, NumberedIOErrorMessage(EBUSY))
            .Because(QT_TRANSLATE_NOOP("Reasons", "a mount point, or in use by the system"));
    // EAGAIN has the same value on Linux; a second case for it would not compile.
    case EWOULDBLOCK:
        return IOError(EWOULDBLOCK, NumberedIOErrorMessage(EWOULDBLOCK))
            .Because(QT_TRANSLATE_NOOP("Reasons", "another program is changing it"));
    default:
        // The message is passed in because IOError(code) would look the number up among the fixed
        // codes: EINTR, 4 on Linux, would read "Too many open files".
        return IOError(static_cast<int>(error), NumberedIOErrorMessage(static_cast<int>(error)));
    }
}

// TryLock returns Busy for EWOULDBLOCK instead of throwing; this builds the matching error for a
// caller that gives up.
IOError LockHeldError() {
    return IOErrorFromSystemError(EWOULDBLOCK);
}

// EEXIST has no case above, so it takes the default: its own number and an empty reason.
IOError NameTakenError() {
    return IOErrorFromSystemError(EEXIST);
}

} // namespace settings
