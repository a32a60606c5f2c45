// Multiplication of the rare operands: NaNs, infinities, zeros, denormals.
#include "pricing/extended_multiply.h"
#include "pricing/invalid_operation.h"

#include <bit>

namespace pricing {

namespace {

// With at least one quiet NaN operand and no signalling one: the NaN with the larger
// significand wins, the first operand on a tie, as the x87 unit chooses.
Extended PropagateNaN(Extended a, Extended b) {
    if (!b.isNaN()) {
        return a;
    }
    if (!a.isNaN()) {
        return b;
    }
    return b.significand() > a.significand() ? b : a;
}

// A finite non-zero operand as significand with its top bit set and a biased exponent,
// 0 or below for a denormal (or pseudo-denormal) brought to normal form.
void Normalise(Extended x, std::int32_t& exponent, std::uint64_t& significand) {
    exponent = x.biasedExponent();
    significand = x.significand();
    if (exponent == 0) {
        const int shift = std::countl_zero(significand);
        significand <<= shift;
        exponent = 1 - shift;
    }
}

} // namespace

Extended detail::MultiplySpecial(Extended a, Extended b) {
    const bool sign = a.sign() != b.sign();
    const std::uint16_t signBits = sign ? 0x8000 : 0;
    const auto unsupported = [](Extended x) {
        return x.biasedExponent() != 0 && (x.significand() & Extended::IntegerBit) == 0;
    };
    if (a.isSignalingNaN() || b.isSignalingNaN() || unsupported(a) || unsupported(b)) {
        throw InvalidOperation();
    }
    if (a.isNaN() || b.isNaN()) {
        return PropagateNaN(a, b);
    }
    const bool aZero = a.significand() == 0;
    const bool bZero = b.significand() == 0;
    if (a.isInfinity() || b.isInfinity()) {
        if (aZero || bZero) {
            throw InvalidOperation(); // zero times infinity
        }
        return Extended::fromBits(signBits | Extended::MaxExponent, Extended::IntegerBit);
    }
    if (aZero || bZero) {
        return Extended::fromBits(signBits, 0);
    }
    std::int32_t expA, expB;
    std::uint64_t sigA, sigB;
    Normalise(a, expA, sigA);
    Normalise(b, expB, sigB);
    return MultiplyNormalised(sign, expA, sigA, expB, sigB);
}

} // namespace pricing
