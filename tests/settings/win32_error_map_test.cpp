// Windows error numbers become the codes and messages the user sees.
#include "settings/error_map.h"

#include <gtest/gtest.h>
#include <windows.h>

namespace {

TEST(IOErrorFromSystemError, MapsToCodeAndMessage) {
    const struct {
        DWORD error;
        int code;
        const char* message;
    } rows[] = {
        {ERROR_FILE_NOT_FOUND, 2, "File not found"},
        {ERROR_PATH_NOT_FOUND, 3, "Invalid filename"},
        {ERROR_TOO_MANY_OPEN_FILES, 4, "Too many open files"},
        {ERROR_ACCESS_DENIED, 5, "File access denied"},
        {ERROR_HANDLE_DISK_FULL, 101, "Disk full"},
        {ERROR_DISK_FULL, 101, "Disk full"},
        {ERROR_FILENAME_EXCED_RANGE, 3, "Invalid filename"},
        {ERROR_BAD_DEV_TYPE, 5, "File access denied"},
        // Any other error keeps its number, even one that has a message of its own as a code.
        {ERROR_SHARING_VIOLATION, 32, "I/O error 32"},
        {ERROR_LOCK_VIOLATION, 33, "I/O error 33"},
        {ERROR_INVALID_NAME, 123, "I/O error 123"},
        {ERROR_HANDLE_EOF, 38, "I/O error 38"},
        {ERROR_INVALID_HANDLE, 6, "I/O error 6"},
        {100, 100, "I/O error 100"},
        {106, 106, "I/O error 106"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.error);
        const settings::IOError e = settings::IOErrorFromSystemError(row.error);
        EXPECT_EQ(e.code(), row.code);
        EXPECT_STREQ(e.what(), row.message);
    }
}

} // namespace
