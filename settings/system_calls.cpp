/*
 * Keeps one mutable call table for the whole process, copied from the real calls on first use.
 */
#include "settings/system_calls.h"

namespace settings {

SystemCalls& ActiveSystemCalls() {
    static SystemCalls active = RealSystemCalls();
    return active;
}

} // namespace settings
