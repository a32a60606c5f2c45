// Multiplication in the extended format, rounded to a 64-bit significand, to nearest with
// ties to even, as the x87 unit multiplies at extended precision.
#pragma once

#include "pricing/extended.h"
#include "pricing/round_pack.h"
#include "pricing/wide_multiply.h"

namespace pricing {

namespace detail {

// NaNs, infinities, zeros, denormals and unsupported encodings.
Extended MultiplySpecial(Extended a, Extended b);

constexpr bool IsFiniteNormal(Extended x) {
    return x.biasedExponent() != 0 && x.biasedExponent() != Extended::MaxExponent &&
           (x.significand() & Extended::IntegerBit) != 0;
}

// The exact product of two significands with their top bit set, shifted so that its top bit
// is set too. exponent, which holds the sum of the operands' exponents, goes up by one
// where the product needed no shift.
inline UInt128 MultiplySignificands(std::uint64_t a, std::uint64_t b, std::int32_t& exponent) {
    UInt128 p = MultiplyWide(a, b);
    if ((p.high & Extended::IntegerBit) != 0) {
        ++exponent;
    } else {
        p.high = (p.high << 1) | (p.low >> 63);
        p.low <<= 1;
    }
    return p;
}

// A product from MultiplySignificands rounded to 64 bits, to nearest with ties to even;
// exponent goes up by one where the rounding carried (1.111...1 to 10.000...0).
inline std::uint64_t RoundProduct(UInt128 p, std::int32_t& exponent) {
    if (RoundToNearestEven(p.high, p.low)) {
        ++exponent;
        return Extended::IntegerBit;
    }
    return p.high;
}

// The rounded product of two finite operands whose significands have their top bit set;
// the exponents are biased (a denormal's may be 0 or below once normalised).
inline Extended MultiplyNormalised(bool sign, std::int32_t expA, std::uint64_t sigA,
                                   std::int32_t expB, std::uint64_t sigB) {
    std::int32_t exponent = expA + expB - Extended::ExponentBias;
    const UInt128 p = MultiplySignificands(sigA, sigB, exponent);
    if (exponent <= 0 || exponent >= Extended::MaxExponent) [[unlikely]] {
        return RoundPackOutOfRange(sign, exponent, p.high, p.low);
    }
    const std::uint64_t significand = RoundProduct(p, exponent);
    if (exponent == Extended::MaxExponent) [[unlikely]] {
        return RoundPackOutOfRange(sign, exponent, significand, 0);
    }
    return Extended::fromFields(sign, static_cast<std::uint32_t>(exponent), significand);
}

} // namespace detail

// Raises InvalidOperation for a signalling NaN operand or zero times infinity.
inline Extended Multiply(Extended a, Extended b) {
    if (!detail::IsFiniteNormal(a) || !detail::IsFiniteNormal(b)) [[unlikely]] {
        return detail::MultiplySpecial(a, b);
    }
    return detail::MultiplyNormalised(
        a.sign() != b.sign(), static_cast<std::int32_t>(a.biasedExponent()), a.significand(),
        static_cast<std::int32_t>(b.biasedExponent()), b.significand());
}

} // namespace pricing
