#include "pricing/bid.h"
#include "pricing/extended_multiply.h"
#include "pricing/multipliers.h"

#include <cstdint>
#include <cstring>
#include <limits>

namespace pricing {

namespace {

// The bid for a non-zero value and two normal factors, the everyday case, or false where the
// general path must decide. With such operands no product can leave the normal range, so
// each step is just the multiplication and its rounding, with no checks between.
bool TryNormalBid(Extended value, Extended status, Extended reason, std::int32_t& bid) {
    std::int32_t exponent = static_cast<std::int32_t>(value.biasedExponent()) +
                            static_cast<std::int32_t>(status.biasedExponent()) -
                            Extended::ExponentBias;
    std::uint64_t significand = detail::RoundProduct(
        detail::MultiplySignificands(value.significand(), status.significand(), exponent),
        exponent);
    exponent += static_cast<std::int32_t>(reason.biasedExponent()) - Extended::ExponentBias;
    significand = detail::RoundProduct(
        detail::MultiplySignificands(significand, reason.significand(), exponent), exponent);
    const std::int32_t unbiased = exponent - Extended::ExponentBias;
    if (unbiased >= 31) {
        return false; // 2^31 or more: the range checks of the general path
    }
    const std::int32_t magnitude =
        unbiased < 0 ? 0 : static_cast<std::int32_t>(significand >> (63 - unbiased));
    const bool negative = value.sign() != (status.sign() != reason.sign());
    bid = negative ? -magnitude : magnitude;
    return true;
}

// Every other case: zeros, denormals, infinities, NaNs and bids of 2^31 or more. Kept out of
// line so that the everyday case needs no stack frame.
[[gnu::noinline]] std::int32_t GeneralBid(std::int32_t value, std::uint64_t status,
                                          std::uint64_t reason) {
    const std::int64_t truncated = TruncateToInt64(
        Multiply(Multiply(Extended::fromInt32(value), Extended::fromBinary64Bits(status)),
                 Extended::fromBinary64Bits(reason)));
    if (truncated < std::numeric_limits<std::int32_t>::min() ||
        truncated > std::numeric_limits<std::int32_t>::max()) {
        throw BidOutOfRange();
    }
    return static_cast<std::int32_t>(truncated);
}

[[noreturn, gnu::noinline]] void RaiseNoSelection() {
    throw NoSelection();
}

// A finite, normal binary64 (neither zero, subnormal, infinite nor NaN), from its bits.
constexpr bool IsNormalBinary64(std::uint64_t bits) {
    const std::uint64_t exponent = (bits >> 52) & 0x7FF;
    return exponent != 0 && exponent != 0x7FF;
}

// The 64 bits of a table entry, copied without passing through a floating-point register.
std::uint64_t Binary64Bits(const double& entry) {
    std::uint64_t bits;
    std::memcpy(&bits, &entry, sizeof bits);
    return bits;
}

} // namespace

std::int32_t CalculateBid(std::int32_t value, std::int32_t status, std::int32_t reason) {
    if (status < 0 || status >= StatusCount || reason < 0 || reason >= ReasonCount) {
        RaiseNoSelection();
    }
    // value * status factor first, then * reason factor, each product rounded to a 64-bit
    // significand; never through binary64, which would round 345.99999999999999644 to 346.
    const std::uint64_t s = Binary64Bits(PriceMultipliers.StatusMultiplier[status]);
    const std::uint64_t r = Binary64Bits(PriceMultipliers.ReasonMultiplier[reason]);
    std::int32_t bid;
    if (value != 0 && IsNormalBinary64(s) && IsNormalBinary64(r) &&
        TryNormalBid(Extended::fromInt32(value), Extended::fromBinary64Bits(s),
                     Extended::fromBinary64Bits(r), bid)) [[likely]] {
        return bid;
    }
    return GeneralBid(value, s, r);
}

} // namespace pricing
