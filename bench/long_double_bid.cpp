// Compiled with -msse3 on x86, so that the cast to int64 is a single fisttp.
#include "tests/support/long_double_bid.h"
#include "bench/reference_bids.h"

namespace bench {

std::int32_t LongDoubleBid(std::int32_t value, std::int32_t status, std::int32_t reason) {
    return testsupport::LongDoubleBid(value, status, reason);
}

} // namespace bench
