#include "pricing/bid.h"
#include "pricing/extended.h"
#include "pricing/multipliers.h"

#include <cstdint>
#include <limits>

namespace pricing {

std::int32_t CalculateBid(std::int32_t value, std::int32_t status, std::int32_t reason) {
    if (status < 0 || status >= StatusCount || reason < 0 || reason >= ReasonCount) {
        throw NoSelection();
    }
    // value * status factor first, then * reason factor, each product rounded to a 64-bit
    // significand; never through binary64, which would round 345.99999999999999644 to 346.
    const Extended byStatus =
        Multiply(Extended::fromInt32(value),
                 Extended::fromDouble(PriceMultipliers.StatusMultiplier[status]));
    const Extended product =
        Multiply(byStatus, Extended::fromDouble(PriceMultipliers.ReasonMultiplier[reason]));
    const std::int64_t bid = TruncateToInt64(product);
    if (bid < std::numeric_limits<std::int32_t>::min() ||
        bid > std::numeric_limits<std::int32_t>::max()) {
        throw BidOutOfRange();
    }
    return static_cast<std::int32_t>(bid);
}

} // namespace pricing
