// An 80-bit extended floating-point number as the x87 unit holds it: a sign, a 15-bit
// biased exponent and a 64-bit significand with an explicit integer bit. Only the
// operations the bid rule needs: exact conversion in, truncation out, and (in
// extended_multiply.h) rounded multiplication.
#pragma once

#include "pricing/binary64.h"

#include <cstdint>

namespace pricing {

class Extended {
  public:
    static constexpr std::uint16_t SignBit = 0x8000;
    static constexpr std::uint16_t ExponentMask = 0x7FFF;
    static constexpr std::uint16_t MaxExponent = ExponentMask; // infinities and NaNs
    static constexpr std::int32_t ExponentBias = 16383;
    static constexpr std::uint64_t IntegerBit = std::uint64_t{1} << 63;
    static constexpr std::uint64_t QuietBit = std::uint64_t{1} << 62;

    constexpr Extended() = default;

    // Exact: every int32 fits a 64-bit significand.
    static Extended FromInt32(std::int32_t value);
    // Exact for every binary64: subnormals are normalised, infinities and NaNs keep their
    // sign and payload, and a signalling NaN stays signalling.
    static Extended FromBinary64(Binary64 x);
    // The same from a double in memory (by reference, see Binary64).
    static Extended FromDouble(const double& value) { return FromBinary64(Binary64(value)); }
    // From the raw fields (the top 16 bits of the register and its significand).
    static constexpr Extended FromBits(std::uint16_t signAndExponent, std::uint64_t significand) {
        Extended x;
        x.signAndExponent_ = signAndExponent;
        x.significand_ = significand;
        return x;
    }
    // From the sign, the biased exponent (0 to MaxExponent) and the significand.
    static constexpr Extended FromFields(bool sign, std::uint32_t biasedExponent,
                                         std::uint64_t significand) {
        return FromBits(static_cast<std::uint16_t>((sign ? SignBit : 0) | biasedExponent),
                        significand);
    }

    constexpr std::uint16_t SignAndExponent() const { return signAndExponent_; }
    constexpr std::uint64_t Significand() const { return significand_; }
    constexpr bool Sign() const { return (signAndExponent_ & SignBit) != 0; }
    constexpr std::uint32_t BiasedExponent() const { return signAndExponent_ & ExponentMask; }

    constexpr bool IsNaN() const {
        return BiasedExponent() == MaxExponent && (significand_ & ~IntegerBit) != 0;
    }
    constexpr bool IsSignalingNaN() const { return IsNaN() && (significand_ & QuietBit) == 0; }
    constexpr bool IsInfinity() const {
        return BiasedExponent() == MaxExponent && (significand_ & ~IntegerBit) == 0;
    }

    friend bool operator==(const Extended&, const Extended&) = default;

  private:
    std::uint16_t signAndExponent_ = 0;
    std::uint64_t significand_ = 0;
};

// The value cut toward zero to a 64-bit signed integer. Raises InvalidOperation for a NaN,
// an infinity, an unsupported encoding or a result outside the int64 range.
std::int64_t TruncateToInt64(Extended x);

} // namespace pricing
