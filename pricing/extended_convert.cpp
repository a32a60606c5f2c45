// The rare cases of conversion into and out of the extended format.
#include "pricing/extended.h"
#include "pricing/invalid_operation.h"

#include <bit>
#include <limits>

namespace pricing {

Extended detail::FromBinary64Special(std::uint64_t bits) {
    const std::uint16_t sign = (bits >> 63) != 0 ? 0x8000 : 0;
    const auto exponent = static_cast<std::uint16_t>((bits >> 52) & 0x7FF);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    if (exponent == 0x7FF) { // infinity or NaN: the payload moves up, the quiet bit with it
        return Extended::fromBits(sign | Extended::MaxExponent,
                                  Extended::IntegerBit | (fraction << 11));
    }
    if (fraction == 0) {
        return Extended::fromBits(sign, 0);
    }
    // Subnormal: fraction * 2^-1074, normalised since the extended range holds it.
    const int shift = std::countl_zero(fraction);
    return Extended::fromBits(
        static_cast<std::uint16_t>(sign | (Extended::ExponentBias + 63 - 1074 - shift)),
        fraction << shift);
}

std::int64_t detail::TruncateSpecial(Extended x) {
    const std::uint32_t exponent = x.biasedExponent();
    const std::uint64_t significand = x.significand();
    if (exponent == Extended::MaxExponent) {
        throw InvalidOperation(); // NaN or infinity
    }
    if (exponent != 0 && (significand & Extended::IntegerBit) == 0) {
        throw InvalidOperation(); // unnormal: not a supported encoding
    }
    if (exponent < Extended::ExponentBias) {
        return 0; // |x| < 1, denormals and zeros included
    }
    // 2^63 or more in magnitude: only -2^63 itself is in range.
    if (exponent == Extended::ExponentBias + 63 && x.sign() &&
        significand == Extended::IntegerBit) {
        return std::numeric_limits<std::int64_t>::min();
    }
    throw InvalidOperation();
}

} // namespace pricing
