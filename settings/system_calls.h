// The system calls the record-file layer makes, behind a seam that tests may point elsewhere
// to fail or stall a chosen step: the platform's own set.
#pragma once

#ifdef _WIN32
#include "settings/win32/system_calls.h"
#else
#include "settings/posix/system_calls.h"
#endif
