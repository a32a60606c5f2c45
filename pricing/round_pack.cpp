#include "pricing/round_pack.h"

namespace pricing {

namespace {

constexpr std::uint64_t Half = std::uint64_t{1} << 63;

std::uint16_t SignBits(bool sign) {
    return sign ? 0x8000 : 0;
}

// Shifts high:low right by count bits; bits shifted out are or-ed into the lowest bit
// so that rounding still sees that the value was not exact.
void ShiftRightJamming(std::uint64_t& high, std::uint64_t& low, std::int32_t count) {
    if (count >= 128) {
        low = (high | low) != 0 ? 1 : 0;
        high = 0;
    } else if (count >= 64) {
        const std::int32_t c = count - 64;
        const std::uint64_t lost = (c == 0 ? 0 : (high << (64 - c))) | low;
        low = (c == 0 ? high : (high >> c)) | (lost != 0 ? 1 : 0);
        high = 0;
    } else if (count > 0) {
        const std::uint64_t lost = low << (64 - count);
        low = (low >> count) | (high << (64 - count)) | (lost != 0 ? 1 : 0);
        high >>= count;
    }
}

} // namespace

Extended RoundPackToExtended(bool sign, std::int32_t exponent, std::uint64_t high,
                             std::uint64_t low) {
    if (exponent >= Extended::MaxExponent) {
        return Extended::fromBits(SignBits(sign) | Extended::MaxExponent, Extended::IntegerBit);
    }
    if (exponent <= 0) {
        ShiftRightJamming(high, low, 1 - exponent);
        exponent = 0;
    }
    if (low > Half || (low == Half && (high & 1) != 0)) {
        ++high;
        if (high == 0) { // carried out of the significand: 1.111...1 rounded to 10.000...0
            high = Extended::IntegerBit;
            ++exponent;
            if (exponent >= Extended::MaxExponent) {
                return Extended::fromBits(SignBits(sign) | Extended::MaxExponent,
                                          Extended::IntegerBit);
            }
        }
    }
    if (exponent == 0 && (high & Extended::IntegerBit) != 0) {
        exponent = 1; // a denormal that rounded up to the smallest normal
    }
    return Extended::fromBits(SignBits(sign) | static_cast<std::uint16_t>(exponent), high);
}

} // namespace pricing
