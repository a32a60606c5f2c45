// An 80-bit extended floating-point number as the x87 unit holds it: a sign, a 15-bit
// biased exponent and a 64-bit significand with an explicit integer bit. Only the
// operations the bid rule needs: exact conversion in, truncation out, and (in
// extended_multiply.h) rounded multiplication.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

namespace pricing {

class Extended {
  public:
    static constexpr std::uint16_t ExponentBias = 16383;
    static constexpr std::uint16_t MaxExponent = 0x7FFF; // infinities and NaNs
    static constexpr std::uint64_t IntegerBit = std::uint64_t{1} << 63;
    static constexpr std::uint64_t QuietBit = std::uint64_t{1} << 62;

    constexpr Extended() = default;

    // Exact: every int32 fits a 64-bit significand.
    static constexpr Extended fromInt32(std::int32_t value);
    // Exact for every binary64, given as its 64 bits: subnormals are normalised, infinities
    // and NaNs keep their sign and payload, and a signalling NaN stays signalling.
    static constexpr Extended fromBinary64Bits(std::uint64_t bits);
    // The same from a double in memory. Taken by reference: on 32-bit x86 a double passed by
    // value may travel through the x87 stack, which quiets a signalling NaN.
    static Extended fromDouble(const double& value) {
        std::uint64_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        return fromBinary64Bits(bits);
    }
    // From the raw fields (the top 16 bits of the register and its significand).
    static constexpr Extended fromBits(std::uint16_t signAndExponent, std::uint64_t significand) {
        Extended x;
        x.signExp_ = signAndExponent;
        x.sig_ = significand;
        return x;
    }
    // From the sign, the biased exponent (0 to MaxExponent) and the significand.
    static constexpr Extended fromFields(bool sign, std::uint32_t biasedExponent,
                                         std::uint64_t significand) {
        return fromBits(static_cast<std::uint16_t>((sign ? 0x8000 : 0) | biasedExponent),
                        significand);
    }

    constexpr std::uint16_t signAndExponent() const { return signExp_; }
    constexpr std::uint64_t significand() const { return sig_; }
    constexpr bool sign() const { return (signExp_ & 0x8000) != 0; }
    constexpr std::uint32_t biasedExponent() const { return signExp_ & 0x7FFFu; }

    constexpr bool isNaN() const {
        return biasedExponent() == MaxExponent && (sig_ & ~IntegerBit) != 0;
    }
    constexpr bool isSignalingNaN() const { return isNaN() && (sig_ & QuietBit) == 0; }
    constexpr bool isInfinity() const {
        return biasedExponent() == MaxExponent && (sig_ & ~IntegerBit) == 0;
    }

    friend bool operator==(const Extended&, const Extended&) = default;

  private:
    std::uint16_t signExp_ = 0;
    std::uint64_t sig_ = 0;
};

// The common cases are inline, so that the bid rule compiles to straight-line code; the rare
// ones (zeros, denormals, infinities, NaNs, results out of range) are out of line.
namespace detail {
Extended FromBinary64Special(std::uint64_t bits);
std::int64_t TruncateSpecial(Extended x);
} // namespace detail

constexpr Extended Extended::fromInt32(std::int32_t value) {
    if (value == 0) {
        return {};
    }
    const bool negative = value < 0;
    // Magnitude in 64 bits, so that INT32_MIN does not overflow.
    const std::uint64_t magnitude =
        negative ? std::uint64_t{0} - static_cast<std::uint64_t>(static_cast<std::int64_t>(value))
                 : static_cast<std::uint64_t>(value);
    const int shift = std::countl_zero(magnitude);
    return fromFields(negative, ExponentBias + 63 - shift, magnitude << shift);
}

constexpr Extended Extended::fromBinary64Bits(std::uint64_t bits) {
    const auto exponent = static_cast<std::uint32_t>((bits >> 52) & 0x7FF);
    if (exponent == 0 || exponent == 0x7FF) [[unlikely]] {
        return detail::FromBinary64Special(bits);
    }
    return fromFields((bits >> 63) != 0, exponent - 1023 + ExponentBias, IntegerBit | (bits << 11));
}

// The value cut toward zero to a 64-bit signed integer. Raises InvalidOperation for a NaN,
// an infinity or a result outside the int64 range.
inline std::int64_t TruncateToInt64(Extended x) {
    const int unbiased = static_cast<int>(x.biasedExponent()) - Extended::ExponentBias;
    if (unbiased < 0 || unbiased >= 63 || (x.significand() & Extended::IntegerBit) == 0)
        [[unlikely]] {
        return detail::TruncateSpecial(x);
    }
    const auto magnitude = static_cast<std::int64_t>(x.significand() >> (63 - unbiased));
    return x.sign() ? -magnitude : magnitude;
}

} // namespace pricing
