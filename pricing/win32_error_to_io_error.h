// The I/O error for a Windows error number (GetLastError).
#pragma once

#include "pricing/io_error.h"

namespace pricing {

// Windows' own numbers are the codes the messages were made for: missing file 2, missing
// path 3, too many open files 4, denied 5 keep them. A full disk gives 101 (the code of a
// short write). Any other error keeps its number with the message "I/O error N"; a sharing
// violation is "I/O error 32".
IOError IOErrorFromWin32Error(unsigned long error);

} // namespace pricing
