#include "pricing/bid.h"
#include "pricing/extended_multiply.h"
#include "pricing/multipliers.h"

#include <cstdint>
#include <limits>

namespace pricing {

std::int32_t CalculateBidFrom(const MultiplierTable& table, std::int32_t value, PlayerStatus status,
                              PriceReason reason) {
    if (status < 0 || status >= StatusCount || reason < 0 || reason >= ReasonCount) {
        throw NoSelection();
    }
    // Taken by reference, never as a double by value: on 32-bit x86 that may pass through an
    // x87 register, which quiets a signalling NaN.
    const double& s = table.StatusMultiplier[status];
    const double& r = table.ReasonMultiplier[reason];
    const Extended exactValue = Extended::FromInt32(value);
    // Each product rounded to a 64-bit significand, s first; never through binary64, which
    // would round 100 x 3.46 = 345.99999999999999644 up to 346.
    const Extended timesS = Multiply(exactValue, Extended::FromDouble(s));
    const Extended timesSR = Multiply(timesS, Extended::FromDouble(r));
    const std::int64_t bid = TruncateToInt64(timesSR);
    if (bid < std::numeric_limits<std::int32_t>::min() ||
        bid > std::numeric_limits<std::int32_t>::max()) {
        throw BidOutOfRange();
    }
    return static_cast<std::int32_t>(bid);
}

std::int32_t CalculateBid(std::int32_t value, PlayerStatus status, PriceReason reason) {
    return CalculateBidFrom(PriceMultipliers, value, status, reason);
}

} // namespace pricing
