#include "settings/error_map.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

namespace pricing {

IOError IOErrorFromSystemError(unsigned long error) {
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
        return IOError(FileNotFoundCode);
    case ERROR_PATH_NOT_FOUND:
        return IOError(InvalidFilenameCode);
    case ERROR_TOO_MANY_OPEN_FILES:
        return IOError(TooManyOpenFilesCode);
    case ERROR_ACCESS_DENIED:
        return IOError(AccessDeniedCode);
    case ERROR_HANDLE_DISK_FULL:
    case ERROR_DISK_FULL:
        return IOError(ShortWriteCode);
    default: {
        const int code = static_cast<int>(error);
        return IOError(code, NumberedIOErrorMessage(code));
    }
    }
}

} // namespace pricing
