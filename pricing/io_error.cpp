/*
 * Maps the numeric code of a failed file step to the text that IOError carries; a code without its
 * own case still shows its number through the default.
 */
#include "pricing/io_error.h"

namespace pricing {

std::string IOErrorMessage(int code) {
    switch (code) {
    case 2:
        return "File not found";
    case 3:
        return "Invalid filename";
    case 4:
        return "Too many open files";
    case 5:
        return "File access denied";
    case ShortReadCode:
        return "Read beyond end of file";
    case ShortWriteCode:
        return "Disk full";
    case 106:
        return "Invalid numeric input";
    default:
        return "I/O error " + std::to_string(code);
    }
}

} // namespace pricing
