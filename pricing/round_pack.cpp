#include "pricing/round_pack.h"

namespace pricing {

namespace {

// Rounds high:low to the 64 bits of high, to nearest with ties to even. True when the
// rounding carried out of high (which is then 0).
bool RoundToNearestEven(std::uint64_t& high, std::uint64_t low) {
    constexpr std::uint64_t Half = std::uint64_t{1} << 63;
    if (low > Half || (low == Half && (high & 1) != 0)) {
        return ++high == 0;
    }
    return false;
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

Extended RoundPack(bool sign, std::int32_t exponent, std::uint64_t high, std::uint64_t low) {
    if (exponent < 1) {
        // Too small for a normal number: a denormal, whose exponent field 0 scales like 1.
        ShiftRightJamming(high, low, 1 - exponent);
        RoundToNearestEven(high, low); // cannot carry out: high < 2^63 after the shift
        // A denormal that rounded up to 1.000...0 is the smallest normal number.
        const std::uint32_t field = (high & Extended::IntegerBit) != 0 ? 1 : 0;
        return Extended::FromFields(sign, field, high);
    }
    if (RoundToNearestEven(high, low)) { // 1.111...1 rounded up to 10.000...0
        ++exponent;
        high = Extended::IntegerBit;
    }
    if (exponent >= Extended::MaxExponent) {
        return Extended::FromFields(sign, Extended::MaxExponent, Extended::IntegerBit); // infinity
    }
    return Extended::FromFields(sign, static_cast<std::uint32_t>(exponent), high);
}

} // namespace pricing
