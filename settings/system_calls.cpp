#include "settings/system_calls.h"

namespace pricing {

SystemCalls& ActiveSystemCalls() {
    static SystemCalls active = RealSystemCalls();
    return active;
}

} // namespace pricing
