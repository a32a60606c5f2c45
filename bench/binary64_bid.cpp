/*
 * Multiplies the value by the status factor, then by the reason factor, in double, and drops the
 * fraction, throwing where an index or the result is out of range.
 */
#include "bench/reference_bids.h"
#include "pricing/bid.h"
#include "pricing/invalid_operation.h"
#include "pricing/multipliers.h"

#include <limits>

namespace bench {

std::int32_t Binary64Bid(std::int32_t value, std::int32_t status, std::int32_t reason) {
    if (status < 0 || status >= pricing::StatusCount || reason < 0 ||
        reason >= pricing::ReasonCount) {
        throw pricing::NoSelection();
    }
    double product =
        static_cast<double>(value) * pricing::PriceMultipliers.StatusMultiplier[status];
    product *= pricing::PriceMultipliers.ReasonMultiplier[reason];
    constexpr double Limit = 0x1p63;
    // Written as a negation so that NaN, which fails both comparisons, throws too; casting it to
    // int64 would be undefined.
    if (!(product >= -Limit && product < Limit)) {
        throw pricing::InvalidOperation();
    }
    const auto bid = static_cast<std::int64_t>(product);
    if (bid < std::numeric_limits<std::int32_t>::min() ||
        bid > std::numeric_limits<std::int32_t>::max()) {
        throw pricing::BidOutOfRange();
    }
    return static_cast<std::int32_t>(bid);
}

} // namespace bench
