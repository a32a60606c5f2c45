/*
 * Turns Windows error numbers into IOError. Numbers with a counterpart among the program's own
 * codes take that code, mostly with a reason; the rest keep the system's number as code and in the
 * message. The two helpers at the end feed fixed numbers through the same switch, so their errors
 * read like the system's own.
 */
#include "settings/error_map.h"

#include <windows.h>

namespace settings {

IOError IOErrorFromSystemError(unsigned long error) {
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
        return IOError(FileNotFoundCode);
    case ERROR_PATH_NOT_FOUND:
        return IOError(InvalidFilenameCode).Because("a folder on the path is missing");
    case ERROR_FILENAME_EXCED_RANGE:
        return IOError(InvalidFilenameCode).Because("the name is too long");
    case ERROR_BAD_DEV_TYPE:
        return IOError(AccessDeniedCode).Because("a device");
    case ERROR_TOO_MANY_OPEN_FILES:
        return IOError(TooManyOpenFilesCode);
    case ERROR_ACCESS_DENIED:
        return IOError(AccessDeniedCode).Because("no permission");
    // Both numbers share the code WriteRecord raises for a partial write, here with the cause
    // added.
    case ERROR_HANDLE_DISK_FULL:
    case ERROR_DISK_FULL:
        return IOError(ShortWriteCode).Because("no space left on the disk");
    case ERROR_SHARING_VIOLATION:
        return IOError(ERROR_SHARING_VIOLATION, NumberedIOErrorMessage(ERROR_SHARING_VIOLATION))
            .Because("another program has it open");
    case ERROR_LOCK_VIOLATION:
        return IOError(ERROR_LOCK_VIOLATION, NumberedIOErrorMessage(ERROR_LOCK_VIOLATION))
            .Because("another program is changing it");
    // No reason is attached here, so callers get just the number.
    default: {
        const int code = static_cast<int>(error);
        return IOError(code, NumberedIOErrorMessage(code));
    }
    }
}

IOError LockHeldError() {
    return IOErrorFromSystemError(ERROR_LOCK_VIOLATION);
}

IOError NameTakenError() {
    // ERROR_FILE_EXISTS has no case of its own and takes the default: code 80.
    return IOErrorFromSystemError(ERROR_FILE_EXISTS);
}

} // namespace settings
