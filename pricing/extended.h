// An 80-bit extended floating-point number as the x87 unit holds it: a sign, a 15-bit
// biased exponent and a 64-bit significand with an explicit integer bit. Only the
// operations the bid rule needs: exact conversion in, rounded multiplication, truncation out.
#pragma once

#include <cstdint>

namespace pricing {

class Extended {
  public:
    static constexpr std::uint16_t ExponentBias = 16383;
    static constexpr std::uint16_t MaxExponent = 0x7FFF; // infinities and NaNs
    static constexpr std::uint64_t IntegerBit = std::uint64_t{1} << 63;
    static constexpr std::uint64_t QuietBit = std::uint64_t{1} << 62;

    constexpr Extended() = default;

    // Exact: every int32 fits a 64-bit significand.
    static Extended fromInt32(std::int32_t value);
    // Exact for every binary64: subnormals are normalised, infinities and NaNs keep their
    // sign and payload, and a signalling NaN stays signalling.
    static Extended fromDouble(double value);
    // From the raw fields (the top 16 bits of the register and its significand).
    static constexpr Extended fromBits(std::uint16_t signAndExponent, std::uint64_t significand) {
        Extended x;
        x.signExp_ = signAndExponent;
        x.sig_ = significand;
        return x;
    }

    std::uint16_t signAndExponent() const { return signExp_; }
    std::uint64_t significand() const { return sig_; }
    bool sign() const { return (signExp_ & 0x8000) != 0; }
    std::uint16_t biasedExponent() const { return signExp_ & 0x7FFF; }

    bool isNaN() const { return biasedExponent() == MaxExponent && (sig_ & ~IntegerBit) != 0; }
    bool isSignalingNaN() const { return isNaN() && (sig_ & QuietBit) == 0; }
    bool isInfinity() const { return biasedExponent() == MaxExponent && (sig_ & ~IntegerBit) == 0; }
    bool isZero() const { return sig_ == 0 && biasedExponent() == 0; }

    friend bool operator==(const Extended&, const Extended&) = default;

  private:
    std::uint16_t signExp_ = 0;
    std::uint64_t sig_ = 0;
};

// The product rounded to a 64-bit significand, to nearest with ties to even. Raises
// InvalidOperation for a signalling NaN operand or zero times infinity.
Extended Multiply(Extended a, Extended b);

// The value cut toward zero to a 64-bit signed integer. Raises InvalidOperation for a NaN,
// an infinity or a result outside the int64 range.
std::int64_t TruncateToInt64(Extended x);

} // namespace pricing
