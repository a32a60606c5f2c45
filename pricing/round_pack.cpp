#include "pricing/round_pack.h"

namespace pricing {

namespace {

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

Extended RoundPackOutOfRange(bool sign, std::int32_t exponent, std::uint64_t high,
                             std::uint64_t low) {
    const std::uint16_t signBits = sign ? 0x8000 : 0;
    if (exponent >= Extended::MaxExponent) {
        return Extended::fromBits(signBits | Extended::MaxExponent, Extended::IntegerBit);
    }
    // Too small for a normal number: a denormal, whose exponent field 0 scales like 1.
    ShiftRightJamming(high, low, 1 - exponent);
    RoundToNearestEven(high, low); // cannot carry out: high < 2^63 after the shift
    // A denormal that rounded up to 1.000...0 is the smallest normal number.
    const std::uint16_t field = (high & Extended::IntegerBit) != 0 ? 1 : 0;
    return Extended::fromBits(signBits | field, high);
}

} // namespace pricing
