// Differential tests against the hardware's own 80-bit arithmetic, where long double is
// that format (x86 with GCC or Clang). Elsewhere they are skipped, and say so.
#include "pricing/bid.h"
#include "pricing/extended.h"
#include "pricing/extended_multiply.h"
#include "pricing/invalid_operation.h"
#include "pricing/multipliers.h"
#include "tests/reliability/long_double_bid.h"

#include <bit>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <random>

namespace {

using pricing::Extended;

constexpr bool HardwareIsExtended = reliability::LongDoubleIsX87Extended;

// A macro because GTEST_SKIP returns from the function it stands in; inside a helper it would
// leave only the helper and the test would run on.
#define SKIP_WITHOUT_EXTENDED_HARDWARE()                                                           \
    if (!HardwareIsExtended) {                                                                     \
        GTEST_SKIP() << "long double is not the 80-bit format here: no hardware oracle";           \
    }

// The format keeps the significand in the first 8 bytes and sign and exponent in the next 2; the
// rest of a long double is padding, zeroed here. For 1.0 these are 0x8000000000000000 and 0x3FFF.
long double ToLongDouble(Extended x) {
    long double result = 0;
    unsigned char bytes[sizeof(long double)] = {};
    const std::uint64_t significand = x.Significand();
    const std::uint16_t signAndExponent = x.SignAndExponent();
    std::memcpy(bytes, &significand, 8);
    std::memcpy(bytes + 8, &signAndExponent, 2);
    std::memcpy(&result, bytes, sizeof result);
    return result;
}

Extended FromLongDouble(long double value) {
    unsigned char bytes[sizeof(long double)];
    std::memcpy(bytes, &value, sizeof value);
    std::uint64_t significand;
    std::uint16_t signAndExponent;
    std::memcpy(&significand, bytes, 8);
    std::memcpy(&signAndExponent, bytes + 8, 2);
    return Extended::FromBits(signAndExponent, significand);
}

// The hardware product, and whether the unit flagged an invalid operation.
struct HardwareResult {
    Extended value;
    // When Multiply throws, the test checks this flag alone and leaves the value uncompared.
    bool invalid;
};

HardwareResult HardwareMultiply(Extended a, Extended b) {
    // volatile makes the multiplication happen at run time, between clearing and testing the
    // flags, rather than being folded into a constant or moved.
    volatile long double x = ToLongDouble(a);
    volatile long double y = ToLongDouble(b);
    // The flags are sticky: without this, one invalid product would mark all later ones as
    // invalid.
    std::feclearexcept(FE_ALL_EXCEPT);
    volatile long double p = x * y;
    return {FromLongDouble(p), std::fetestexcept(FE_INVALID) != 0};
}

// Draws binary64 factors from every kind of value, weighted toward those that matter.
class FactorSource {
  public:
    // A fixed seed repeats the same draws, so a failure shows up again on the next run of the same
    // build.
    explicit FactorSource(std::uint64_t seed) : random_(seed) {}

    double next() {
        const double defaults[] = {3.46, 3.15, 3.22, 1.78, 1.0, 2.25, 1.68, 1.45};
        // Out of ten draws, on average two are defaults, one each comes from cases 2 to 5, and
        // four are plausible factors.
        switch (pick(10)) {
        case 0:
        case 1:
            return defaults[pick(8)];
        case 2: { // a default's neighbour one ulp away
            const double d = defaults[pick(8)];
            // Both targets lie outside the range of the defaults, 1.0 to 3.46, so the step always
            // goes one down or one up.
            return pick(2) ? std::nextafter(d, 0.0) : std::nextafter(d, 10.0);
        }
        case 3: // random bits: all exponents, subnormals, NaNs of both kinds
            return std::bit_cast<double>(static_cast<std::uint64_t>(random_()));
        case 4: { // specials
            const std::uint64_t specials[] = {
                0x0000000000000000, 0x8000000000000000, 0x7FF0000000000000, 0xFFF0000000000000,
                0x7FF8000000000000, 0x7FF0000000000001, 0xFFF4000000000000, 0x0000000000000001,
                0x000FFFFFFFFFFFFF, 0x7FEFFFFFFFFFFFFF};
            return std::bit_cast<double>(specials[pick(10)]);
        }
        case 5: // a long odd significand near a small range, where ties happen
            // Setting the low bit and keeping 53 bits gives an odd integer that a double holds
            // exactly; scaling by 2^-51 puts it below 4. An odd 53-bit significand times an odd
            // 12-bit value can give an odd 65-bit product, one bit more than the 64 available and
            // so exactly halfway between two results.
            return std::ldexp(static_cast<double>((random_() | 1) & ((1ULL << 53) - 1)), -51);
        default: // a plausible factor, 0 to 8
            return std::uniform_real_distribution<double>(0.0, 8.0)(random_);
        }
    }

    std::int32_t nextValue() {
        switch (pick(4)) {
        case 0:
            // Keeps the low 32 random bits, so the whole int32 range can occur, both extremes
            // included.
            return static_cast<std::int32_t>(static_cast<std::uint32_t>(random_()));
        case 1:
            // pick gives 0 to 20000, so the value runs from -10000 to 10000.
            return static_cast<std::int32_t>(pick(20001)) - 10000;
        case 2:
            // Gives odd values from 2049 to 8191, the partners for the long significands that
            // produce ties.
            return static_cast<std::int32_t>((pick(1 << 13) | 1) | (1 << 11)); // odd, 12-13 bits
        default:
            return static_cast<std::int32_t>(pick(1000001));
        }
    }

    // Returns 0 to n - 1, so n must not be 0. The slight unevenness of the remainder doesn't
    // matter for choosing test cases.
    std::uint64_t pick(std::uint64_t n) { return random_() % n; }
    std::mt19937_64& engine() { return random_; }

  private:
    std::mt19937_64 random_;
};

TEST(HardwareOracle, MultiplyMatchesBitForBit) {
    SKIP_WITHOUT_EXTENDED_HARDWARE();
    FactorSource source(20261215);
    for (int i = 0; i < 1'000'000; ++i) {
        Extended a, b;
        switch (source.pick(3)) {
        case 0: { // as in the bid rule: a value times a finite factor, then times another
            const double factor = source.next();
            // This product is computed outside the try block below, so it must not be invalid
            // itself. An infinite factor could meet a value of 0, and a NaN may be signaling; both
            // are replaced by 1.0. The second factor stays unrestricted, since its product is the
            // one under test.
            a = pricing::Multiply(Extended::FromInt32(source.nextValue()),
                                  Extended::FromDouble(std::isfinite(factor) ? factor : 1.0));
            b = Extended::FromDouble(source.next());
            break;
        }
        case 1: // raw encodings over the whole exponent range, denormals included
            // The integer bit is forced on because the hardware rejects a nonzero exponent without
            // it as an invalid operand, which would drown out the ordinary products.
            a = Extended::FromBits(static_cast<std::uint16_t>(source.engine()()),
                                   source.engine()() | Extended::IntegerBit);
            b = Extended::FromBits(static_cast<std::uint16_t>(source.engine()()),
                                   source.engine()() | Extended::IntegerBit);
            // A random 15-bit exponent is zero only once in 32768 draws, so a quarter of these
            // rounds force it. The sign is kept and the significand shifted right by 0 to 63: with
            // 0 the integer bit stays set, with 63 only the lowest bit is left.
            if (source.pick(4) == 0) {
                a = Extended::FromBits(a.SignAndExponent() & 0x8000,
                                       a.Significand() >> source.pick(64));
            }
            break;
        default:
            a = Extended::FromDouble(source.next());
            b = Extended::FromDouble(source.next());
            break;
        }
        const HardwareResult expected = HardwareMultiply(a, b);
        try {
            // Both directions are checked: a returned product requires that the hardware raised no
            // invalid flag, and a thrown InvalidOperation requires that it did.
            const Extended actual = pricing::Multiply(a, b);
            ASSERT_FALSE(expected.invalid)
                << std::hex << a.SignAndExponent() << ':' << a.Significand() << " x "
                << b.SignAndExponent() << ':' << b.Significand();
            ASSERT_EQ(actual, expected.value)
                << std::hex << a.SignAndExponent() << ':' << a.Significand() << " x "
                << b.SignAndExponent() << ':' << b.Significand() << " = "
                << actual.SignAndExponent() << ':' << actual.Significand() << ", hardware "
                << expected.value.SignAndExponent() << ':' << expected.value.Significand();
        } catch (const pricing::InvalidOperation&) {
            ASSERT_TRUE(expected.invalid)
                << std::hex << a.SignAndExponent() << ':' << a.Significand() << " x "
                << b.SignAndExponent() << ':' << b.Significand();
        }
    }
}

// The outcome of a bid rule: the bid, or which error it raised.
struct Outcome {
    // For the three error kinds bid is set to 0, so comparing two outcomes then depends on the
    // kind alone.
    enum Kind { Bid, NoSelection, Invalid, OutOfRange } kind;
    std::int32_t bid;
    friend bool operator==(const Outcome&, const Outcome&) = default;
};

// Turns the three expected exceptions into values, so that two rules can be compared even when
// both fail. Any other exception passes through and fails the test.
template <class Rule> Outcome Evaluate(Rule rule, std::int32_t value, int status, int reason) {
    try {
        return {Outcome::Bid, rule(value, status, reason)};
    } catch (const pricing::NoSelection&) {
        return {Outcome::NoSelection, 0};
    } catch (const pricing::InvalidOperation&) {
        return {Outcome::Invalid, 0};
    } catch (const pricing::BidOutOfRange&) {
        return {Outcome::OutOfRange, 0};
    }
}

TEST(HardwareOracle, BidMatchesIncludingErrors) {
    SKIP_WITHOUT_EXTENDED_HARDWARE();
    FactorSource source(4711);
    for (int i = 0; i < 1'000'000; ++i) {
        const std::int32_t value = source.nextValue();
        // Status runs from 0 to 4 and reason from 0 to 3; both index the multiplier arrays
        // directly.
        const int status = static_cast<int>(source.pick(5));
        const int reason = static_cast<int>(source.pick(4));
        // The factors go into the global table because the rules are passed only value, status and
        // reason. They must be in place before either rule runs, and stay the same for both.
        pricing::PriceMultipliers.StatusMultiplier[status] = source.next();
        pricing::PriceMultipliers.ReasonMultiplier[reason] = source.next();
        const Outcome expected = Evaluate(reliability::LongDoubleBid, value, status, reason);
        const Outcome actual = Evaluate(pricing::CalculateBid, value, status, reason);
        // An error must match in kind, not just occur. Hexfloat prints the factors exactly, so
        // that a failing case can be rebuilt bit for bit.
        ASSERT_EQ(actual, expected)
            << value << " x " << std::hexfloat << pricing::PriceMultipliers.StatusMultiplier[status]
            << " x " << pricing::PriceMultipliers.ReasonMultiplier[reason] << ": " << actual.kind
            << ' ' << actual.bid << ", hardware " << expected.kind << ' ' << expected.bid;
    }
}

} // namespace
