// Exact conversion into the extended format, and truncation out of it.
#include "pricing/extended.h"
#include "pricing/invalid_operation.h"

#include <bit>
#include <limits>

namespace pricing {

namespace {

// A binary64's significand, its hidden bit made explicit, moves up to the top of 64 bits.
constexpr int SignificandShift = 63 - Binary64::FractionBits;

} // namespace

Extended Extended::FromInt32(std::int32_t value) {
    if (value == 0) {
        return {};
    }
    const bool negative = value < 0;
    // Magnitude in 64 bits, so that INT32_MIN does not overflow.
    const std::uint64_t magnitude =
        negative ? std::uint64_t{0} - static_cast<std::uint64_t>(static_cast<std::int64_t>(value))
                 : static_cast<std::uint64_t>(value);
    const int shift = std::countl_zero(magnitude);
    return FromFields(negative, ExponentBias + 63 - shift, magnitude << shift);
}

Extended Extended::FromBinary64(Binary64 x) {
    const std::uint32_t exponent = x.BiasedExponent();
    const std::uint64_t fraction = x.Fraction();
    if (exponent == Binary64::MaxExponent) {
        // Infinity or NaN: the payload moves up, the quiet bit with it.
        return FromFields(x.Sign(), MaxExponent,
                          (Binary64::HiddenBit | fraction) << SignificandShift);
    }
    if (exponent != 0) {
        return FromFields(x.Sign(), exponent - Binary64::ExponentBias + ExponentBias,
                          (Binary64::HiddenBit | fraction) << SignificandShift);
    }
    if (fraction == 0) {
        return FromFields(x.Sign(), 0, 0);
    }
    // Subnormal: fraction * 2^DenormalExponent, normalised since the extended range holds it.
    const int shift = std::countl_zero(fraction);
    return FromFields(x.Sign(), ExponentBias + 63 + Binary64::DenormalExponent - shift,
                      fraction << shift);
}

std::int64_t TruncateToInt64(Extended x) {
    const auto exponent = static_cast<std::int32_t>(x.BiasedExponent());
    const std::uint64_t significand = x.Significand();
    if (exponent == Extended::MaxExponent) {
        throw InvalidOperation(); // NaN or infinity
    }
    if (exponent != 0 && (significand & Extended::IntegerBit) == 0) {
        throw InvalidOperation(); // unnormal: not a supported encoding
    }
    const std::int32_t unbiased = exponent - Extended::ExponentBias;
    if (unbiased < 0) {
        return 0; // |x| < 1, denormals and zeros included
    }
    if (unbiased < 63) {
        const auto magnitude = static_cast<std::int64_t>(significand >> (63 - unbiased));
        return x.Sign() ? -magnitude : magnitude;
    }
    // 2^63 or more in magnitude: only -2^63 itself is in range.
    if (unbiased == 63 && x.Sign() && significand == Extended::IntegerBit) {
        return std::numeric_limits<std::int64_t>::min();
    }
    throw InvalidOperation();
}

} // namespace pricing
