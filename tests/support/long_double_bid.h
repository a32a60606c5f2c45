// The bid rule on the compiler's own long double: the hardware reference wherever long
// double is the x87 80-bit format (std::numeric_limits<long double>::digits == 64). The
// same table look-ups and checks as CalculateBid, so that bids and errors compare one to one.
#pragma once

#include "pricing/bid.h"
#include "pricing/invalid_operation.h"
#include "pricing/multipliers.h"

#include <cstdint>
#include <limits>

namespace testsupport {

inline constexpr bool LongDoubleIsX87Extended = std::numeric_limits<long double>::digits == 64;

inline std::int32_t LongDoubleBid(std::int32_t value, pricing::PlayerStatus status,
                                  pricing::PriceReason reason) {
    if (status < 0 || status >= pricing::StatusCount || reason < 0 ||
        reason >= pricing::ReasonCount) {
        throw pricing::NoSelection();
    }
    long double product =
        static_cast<long double>(value) *
        static_cast<long double>(pricing::PriceMultipliers.StatusMultiplier[status]);
    product *= static_cast<long double>(pricing::PriceMultipliers.ReasonMultiplier[reason]);
    // NaN fails both comparisons; a signalling NaN or zero times infinity ends up as NaN.
    constexpr long double Limit = 0x1p63L;
    if (!(product > -Limit - 1.0L && product < Limit)) {
        throw pricing::InvalidOperation();
    }
    const auto bid = static_cast<std::int64_t>(product); // one fisttp with SSE3
    if (bid < std::numeric_limits<std::int32_t>::min() ||
        bid > std::numeric_limits<std::int32_t>::max()) {
        throw pricing::BidOutOfRange();
    }
    return static_cast<std::int32_t>(bid);
}

} // namespace testsupport
