// The I/O error for an operating-system error number: errno on POSIX, GetLastError() on
// Windows. Each platform has its own map (posix/error_map.cpp, win32/error_map.cpp).
#pragma once

#include "settings/io_error.h"

namespace settings {

// Missing file 2; bad name 3; too many files 4; denied 5; no room 101 (the code of a short
// write). Any other error keeps its own number with the message "I/O error N", even where N
// equals one of those codes (EIO is 5 on Linux, yet it is not "File access denied").
IOError IOErrorFromSystemError(unsigned long error);

// The error of a writers' lock that another writer held for the whole wait.
IOError LockHeldError();

// The error of a name that is taken, when every fresh name tried was.
IOError NameTakenError();

} // namespace settings
