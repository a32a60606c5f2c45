// The fields of an IEEE 754 binary64 (a double) as its 64 bits hold them: a sign bit, an
// 11-bit biased exponent and a 52-bit fraction below an implicit integer bit.
#pragma once

#include <bit>
#include <cstdint>

namespace pricing {

class Binary64 {
  public:
    static constexpr int FractionBits = 52;
    static constexpr int ExponentShift = FractionBits;
    static constexpr std::uint32_t MaxExponent = 0x7FF; // infinities and NaNs
    static constexpr std::int32_t ExponentBias = 1023;
    static constexpr std::uint64_t SignMask = std::uint64_t{1} << 63;
    static constexpr std::uint64_t ExponentMask = std::uint64_t{MaxExponent} << ExponentShift;
    static constexpr std::uint64_t FractionMask = (std::uint64_t{1} << FractionBits) - 1;
    static constexpr std::uint64_t HiddenBit = std::uint64_t{1} << FractionBits;
    // A subnormal is its fraction times 2^DenormalExponent.
    static constexpr std::int32_t DenormalExponent = 1 - ExponentBias - FractionBits;

    constexpr explicit Binary64(std::uint64_t bits) : bits_(bits) {}
    // Taken by reference and copied as bits: on 32-bit x86 a double passed by value may
    // travel through the x87 stack, which quiets a signalling NaN.
    constexpr explicit Binary64(const double& value) : bits_(std::bit_cast<std::uint64_t>(value)) {}

    constexpr std::uint64_t Bits() const { return bits_; }
    constexpr bool Sign() const { return (bits_ & SignMask) != 0; }
    constexpr std::uint32_t BiasedExponent() const {
        return static_cast<std::uint32_t>((bits_ & ExponentMask) >> ExponentShift);
    }
    constexpr std::uint64_t Fraction() const { return bits_ & FractionMask; }

  private:
    std::uint64_t bits_;
};

} // namespace pricing
