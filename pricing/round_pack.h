// Rounding of an exact result to the extended format.
#pragma once

#include "pricing/extended.h"
#include <cstdint>

namespace pricing {

// Packs sign * (high:low / 2^127) * 2^(exponent - bias) into an Extended, rounding the
// significand to 64 bits, to nearest with ties to even. high must have its top bit set.
// An exponent at or above the maximum gives infinity; one below 1 gives a denormal
// (or zero), rounded after the shift.
Extended RoundPackToExtended(bool sign, std::int32_t exponent, std::uint64_t high,
                             std::uint64_t low);

} // namespace pricing
