// The bid rule in the compiler's own floating-point types, for comparison with CalculateBid.
#pragma once

#include <cstdint>

namespace bench {

// long double throughout; on x86 with SSE3 the truncation is one fisttp.
std::int32_t LongDoubleBid(std::int32_t value, std::int32_t status, std::int32_t reason);

// binary64 throughout: faster where it is not exact, and not the rule's results.
std::int32_t Binary64Bid(std::int32_t value, std::int32_t status, std::int32_t reason);

} // namespace bench
