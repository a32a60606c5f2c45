// Special operands first (NaNs, infinities, zeros, unsupported encodings), then both
// operands normalised, their significands multiplied exactly into 128 bits, and the product
// rounded and packed.
#include "pricing/extended_multiply.h"
#include "pricing/invalid_operation.h"
#include "pricing/round_pack.h"
#include "pricing/wide_multiply.h"

#include <bit>

namespace pricing {

namespace {

// With at least one quiet NaN operand and no signalling one: the NaN with the larger
// significand wins, the positive one where both are the same, as the x87 unit chooses.
Extended PropagateNaN(Extended a, Extended b) {
    if (!b.IsNaN()) {
        return a;
    }
    if (!a.IsNaN()) {
        return b;
    }
    if (a.Significand() != b.Significand()) {
        return b.Significand() > a.Significand() ? b : a;
    }
    return a.Sign() ? b : a;
}

// A non-zero exponent without the integer bit (an unnormal, a pseudo-NaN or
// pseudo-infinity), which the x87 unit rejects as an operand.
bool IsUnsupported(Extended x) {
    return x.BiasedExponent() != 0 && (x.Significand() & Extended::IntegerBit) == 0;
}

// A finite non-zero operand as a significand with its top bit set and a biased exponent,
// 0 or below for a denormal (or pseudo-denormal) brought to normal form.
struct Normalised {
    std::int32_t exponent;
    std::uint64_t significand;
};

Normalised Normalise(Extended x) {
    const auto exponent = static_cast<std::int32_t>(x.BiasedExponent());
    const std::uint64_t significand = x.Significand();
    if (exponent != 0) {
        return {exponent, significand};
    }
    const int shift = std::countl_zero(significand);
    return {1 - shift, significand << shift};
}

} // namespace

Extended Multiply(Extended a, Extended b) {
    const bool sign = a.Sign() != b.Sign();
    if (a.IsSignalingNaN() || b.IsSignalingNaN() || IsUnsupported(a) || IsUnsupported(b)) {
        throw InvalidOperation();
    }
    if (a.IsNaN() || b.IsNaN()) {
        return PropagateNaN(a, b);
    }
    const bool aZero = a.Significand() == 0;
    const bool bZero = b.Significand() == 0;
    if (a.IsInfinity() || b.IsInfinity()) {
        if (aZero || bZero) {
            throw InvalidOperation(); // zero times infinity
        }
        return Extended::FromFields(sign, Extended::MaxExponent, Extended::IntegerBit);
    }
    if (aZero || bZero) {
        return Extended::FromFields(sign, 0, 0);
    }
    const Normalised x = Normalise(a);
    const Normalised y = Normalise(b);
    std::int32_t exponent = x.exponent + y.exponent - Extended::ExponentBias;
    // The product of two significands in [1, 2) lies in [1, 4): shifted so that its top bit
    // is set, or the exponent goes up by one where it already is.
    UInt128 p = MultiplyWide(x.significand, y.significand);
    if ((p.high & Extended::IntegerBit) != 0) {
        ++exponent;
    } else {
        p.high = (p.high << 1) | (p.low >> 63);
        p.low <<= 1;
    }
    return RoundPack(sign, exponent, p.high, p.low);
}

} // namespace pricing
