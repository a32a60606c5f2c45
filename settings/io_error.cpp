#include "settings/io_error.h"

namespace settings {

std::string IOErrorMessage(int code) {
    switch (code) {
    case FileNotFoundCode:
        return "File not found";
    case InvalidFilenameCode:
        return "Invalid filename";
    case TooManyOpenFilesCode:
        return "Too many open files";
    case AccessDeniedCode:
        return "File access denied";
    case ShortReadCode:
        return "Read beyond end of file";
    case ShortWriteCode:
        return "Disk full";
    case InvalidNumericInputCode:
        return "Invalid numeric input";
    default:
        return NumberedIOErrorMessage(code);
    }
}

std::string NumberedIOErrorMessage(int code) {
    return "I/O error " + std::to_string(code);
}

} // namespace settings
