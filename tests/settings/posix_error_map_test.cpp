// Operating-system errors become the codes and messages the user sees.
#include "settings/error_map.h"
#include "settings/io_error.h"

#include <cerrno>
#include <gtest/gtest.h>

namespace {

// Several system errors share one code, so each row checks number, code and message together.
TEST(IOErrorFromSystemError, MapsToCodeAndMessage) {
    const struct {
        int error;
        int code;
        const char* message;
    } rows[] = {
        {ENOENT, 2, "File not found"},
        {ENOTDIR, 3, "Invalid filename"},
        {ENAMETOOLONG, 3, "Invalid filename"},
        {ELOOP, 3, "Invalid filename"},
        {EMFILE, 4, "Too many open files"},
        {ENFILE, 4, "Too many open files"},
        {EACCES, 5, "File access denied"},
        {EPERM, 5, "File access denied"},
        {EROFS, 5, "File access denied"},
        {EISDIR, 5, "File access denied"},
        {ENOSPC, 101, "Disk full"},
        {EDQUOT, 101, "Disk full"},
        // Other errors keep their number, even one that equals a code above.
        {EIO, EIO, "I/O error 5"},
        {EFBIG, EFBIG, "I/O error 27"},
        {EBADF, EBADF, "I/O error 9"},
    };
    for (const auto& row : rows) {
        // Names the row's error number in a failure, as all rows share the same two checks.
        SCOPED_TRACE(row.error);
        const settings::IOError e = settings::IOErrorFromSystemError(row.error);
        EXPECT_EQ(e.code(), row.code);
        EXPECT_STREQ(e.what(), row.message);
    }
}

// Here the message is looked up from the code alone: 100 and 106 have their own texts, while 32
// falls back to the general form with its number.
TEST(IOErrorMessage, ByCode) {
    EXPECT_EQ(settings::IOErrorMessage(100), "Read beyond end of file");
    EXPECT_EQ(settings::IOErrorMessage(106), "Invalid numeric input");
    EXPECT_EQ(settings::IOErrorMessage(32), "I/O error 32");
}

} // namespace
