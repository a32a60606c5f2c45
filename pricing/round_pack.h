// Rounding of an exact result to the extended format.
#pragma once

#include "pricing/extended.h"
#include <cstdint>

namespace pricing {

// Rounds high:low to the 64 bits of high, to nearest with ties to even. True when the
// rounding carried out of high (which is then 0).
inline bool RoundToNearestEven(std::uint64_t& high, std::uint64_t low) {
    constexpr std::uint64_t Half = std::uint64_t{1} << 63;
    if (low > Half || (low == Half && (high & 1) != 0)) {
        return ++high == 0;
    }
    return false;
}

// Packs sign * (high:low / 2^127) * 2^(exponent - bias) into an Extended, for an exponent
// outside the normal range (high must have its top bit set): at or above the maximum gives
// infinity; below 1 a denormal or zero, rounded to nearest with ties to even after the shift.
Extended RoundPackOutOfRange(bool sign, std::int32_t exponent, std::uint64_t high,
                             std::uint64_t low);

} // namespace pricing
