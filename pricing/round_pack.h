// Rounding of an exact result to the extended format.
#pragma once

#include "pricing/extended.h"

#include <cstdint>

namespace pricing {

// Rounds sign * (high:low / 2^127) * 2^(exponent - bias) to the extended format, to nearest
// with ties to even, and packs it. high must have its top bit set; exponent is biased and
// may lie outside the normal range: at or above the maximum gives infinity, below 1 a
// denormal or zero.
Extended RoundPack(bool sign, std::int32_t exponent, std::uint64_t high, std::uint64_t low);

} // namespace pricing
