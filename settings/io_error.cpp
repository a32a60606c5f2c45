/*
 * Turns an error code into message text: a code with wording of its own gets that, any other has
 * its number put into a shared format.
 */
#include "settings/io_error.h"

#include "pricing/translatable.h"

namespace settings {

std::string IOErrorMessage(int code) {
    switch (code) {
    case FileNotFoundCode:
        // The macro only marks the text for translation; the English source text is returned.
        return QT_TRANSLATE_NOOP("Errors", "File not found");
    case InvalidFilenameCode:
        return QT_TRANSLATE_NOOP("Errors", "Invalid filename");
    case TooManyOpenFilesCode:
        return QT_TRANSLATE_NOOP("Errors", "Too many open files");
    case AccessDeniedCode:
        return QT_TRANSLATE_NOOP("Errors", "File access denied");
    case ShortReadCode:
        return QT_TRANSLATE_NOOP("Errors", "Read beyond end of file");
    case ShortWriteCode:
        return QT_TRANSLATE_NOOP("Errors", "Disk full");
    case InvalidNumericInputCode:
        return QT_TRANSLATE_NOOP("Errors", "Invalid numeric input");
    default:
        return NumberedIOErrorMessage(code);
    }
}

std::string NumberedIOErrorMessage(int code) {
    std::string message = NumberedIOErrorFormat;
    // The format must contain %1: without it find gives npos and replace throws std::out_of_range.
    return message.replace(message.find("%1"), 2, std::to_string(code));
}

} // namespace settings
