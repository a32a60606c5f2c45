// Multiplication in the extended format, rounded to a 64-bit significand.
#include "pricing/extended.h"
#include "pricing/invalid_operation.h"
#include "pricing/round_pack.h"
#include "pricing/wide_multiply.h"

#include <bit>

namespace pricing {

namespace {

bool IsFiniteNormal(std::uint16_t exponent, std::uint64_t significand) {
    return exponent != 0 && exponent != Extended::MaxExponent &&
           (significand & Extended::IntegerBit) != 0;
}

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

// A finite non-zero operand as significand with its top bit set and an unbiased-scale
// exponent; denormals (and pseudo-denormals) are brought to normal form.
void Normalise(Extended x, std::int32_t& exponent, std::uint64_t& significand) {
    exponent = x.biasedExponent();
    significand = x.significand();
    if (exponent == 0) {
        const int shift = std::countl_zero(significand);
        significand <<= shift;
        exponent = 1 - shift;
    }
}

// The rounded product of two normalised finite operands.
Extended MultiplyNormalised(bool sign, std::int32_t expA, std::uint64_t sigA, std::int32_t expB,
                            std::uint64_t sigB) {
    UInt128 p = MultiplyWide(sigA, sigB);
    std::int32_t exponent = expA + expB - Extended::ExponentBias + 1;
    if ((p.high & Extended::IntegerBit) == 0) {
        p.high = (p.high << 1) | (p.low >> 63);
        p.low <<= 1;
        --exponent;
    }
    return RoundPackToExtended(sign, exponent, p.high, p.low);
}

// NaNs, infinities, zeros, denormals and unsupported encodings.
Extended MultiplySpecial(Extended a, Extended b) {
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

} // namespace

Extended Multiply(Extended a, Extended b) {
    const std::uint16_t expA = a.biasedExponent();
    const std::uint16_t expB = b.biasedExponent();
    if (!IsFiniteNormal(expA, a.significand()) || !IsFiniteNormal(expB, b.significand())) {
        return MultiplySpecial(a, b);
    }
    return MultiplyNormalised(a.sign() != b.sign(), expA, a.significand(), expB, b.significand());
}

} // namespace pricing
