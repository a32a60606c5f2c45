// The system calls the record-file layer makes, behind a seam that tests may point elsewhere
// to fail or stall a chosen step: the platform's own set.
#pragma once

#ifdef _WIN32
#include "settings/win32/system_calls.h"
#else
#include "settings/posix/system_calls.h"
#endif

namespace settings {

// The calls in use; the real ones unless a test has replaced them.
SystemCalls& ActiveSystemCalls();

// The real calls.
const SystemCalls& RealSystemCalls();

} // namespace settings
