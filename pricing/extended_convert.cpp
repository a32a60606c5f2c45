// Exact conversions into the extended format and truncation out of it.
#include "pricing/extended.h"
#include "pricing/invalid_operation.h"

#include <bit>
#include <cstring>

namespace pricing {

Extended Extended::fromInt32(std::int32_t value) {
    if (value == 0) {
        return {};
    }
    const bool negative = value < 0;
    // Magnitude in 64 bits, so that INT32_MIN does not overflow.
    const std::uint64_t magnitude =
        negative ? std::uint64_t{0} - static_cast<std::uint64_t>(static_cast<std::int64_t>(value))
                 : static_cast<std::uint64_t>(value);
    const int shift = std::countl_zero(magnitude);
    const auto exponent = static_cast<std::uint16_t>(ExponentBias + 63 - shift);
    return fromBits(static_cast<std::uint16_t>((negative ? 0x8000 : 0) | exponent),
                    magnitude << shift);
}

Extended Extended::fromDouble(double value) {
    std::uint64_t bits;
    static_assert(sizeof bits == sizeof value);
    std::memcpy(&bits, &value, sizeof bits);
    const std::uint16_t sign = (bits >> 63) != 0 ? 0x8000 : 0;
    const auto exponent = static_cast<std::uint16_t>((bits >> 52) & 0x7FF);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);

    if (exponent == 0x7FF) { // infinity or NaN: the payload moves up, the quiet bit with it
        return fromBits(sign | MaxExponent, IntegerBit | (fraction << 11));
    }
    if (exponent == 0) {
        if (fraction == 0) {
            return fromBits(sign, 0);
        }
        // Subnormal: fraction * 2^-1074, normalised since the extended range holds it.
        const int shift = std::countl_zero(fraction);
        return fromBits(static_cast<std::uint16_t>(sign | (ExponentBias + 63 - 1074 - shift)),
                        fraction << shift);
    }
    return fromBits(static_cast<std::uint16_t>(sign | (exponent - 1023 + ExponentBias)),
                    IntegerBit | (fraction << 11));
}

std::int64_t TruncateToInt64(Extended x) {
    const std::uint16_t exponent = x.biasedExponent();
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
    const int unbiased = exponent - Extended::ExponentBias;
    if (unbiased >= 63) {
        // Only -2^63 itself is in range.
        if (unbiased == 63 && x.sign() && significand == Extended::IntegerBit) {
            return INT64_MIN;
        }
        throw InvalidOperation();
    }
    const auto magnitude = static_cast<std::int64_t>(significand >> (63 - unbiased));
    return x.sign() ? -magnitude : magnitude;
}

} // namespace pricing
