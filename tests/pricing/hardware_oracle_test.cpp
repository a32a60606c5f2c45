// Differential tests against the hardware's own 80-bit arithmetic, where long double is
// that format (x86 with GCC or Clang). Elsewhere they are skipped, and say so.
#include "pricing/bid.h"
#include "pricing/extended.h"
#include "pricing/extended_multiply.h"
#include "pricing/invalid_operation.h"
#include "pricing/multipliers.h"
#include "tests/support/bid_outcome.h"
#include "tests/support/long_double_bid.h"
#include "tests/support/random_bid_inputs.h"

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>

namespace {

using pricing::Extended;

// Compares the software arithmetic with the processor's 80-bit unit over a million random cases
// per test. Operands travel as raw bytes between Extended and long double, so no conversion can
// alter them. The first test compares single products and the invalid-operation flag; the second
// compares whole bid outcomes from a table that both calculations share. Every test starts with
// the skip macro, because the byte layout used here holds only where long double is the x87
// format.
constexpr bool HardwareIsExtended = testsupport::LongDoubleIsX87Extended;

// A macro rather than a function, because GTEST_SKIP returns from the function it stands in and
// must end the test itself.
#define SKIP_WITHOUT_EXTENDED_HARDWARE()                                                           \
    if (!HardwareIsExtended) {                                                                     \
        GTEST_SKIP() << "long double is not the 80-bit format here: no hardware oracle";           \
    }

// The x87 layout in memory is the 8-byte significand followed by 2 bytes of sign and exponent, low
// byte first. A long double takes more room than these 10 bytes, and the zeroed buffer gives the
// padding a fixed content.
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

// Takes just the 10 meaningful bytes; the padding after them may hold anything and must not enter
// a comparison.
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
    bool invalid;
};

// The volatile operands and product keep the multiplication at run time and between the clearing
// and the reading of the flags. Folded or moved, it could leave FE_INVALID unset. The clearing is
// needed because the flags are sticky and would otherwise still show an earlier product.
HardwareResult HardwareMultiply(Extended a, Extended b) {
    volatile long double x = ToLongDouble(a);
    volatile long double y = ToLongDouble(b);
    std::feclearexcept(FE_ALL_EXCEPT);
    volatile long double p = x * y;
    return {FromLongDouble(p), std::fetestexcept(FE_INVALID) != 0};
}

TEST(HardwareOracle, MultiplyMatchesBitForBit) {
    SKIP_WITHOUT_EXTENDED_HARDWARE();
    // The fixed seed repeats the same sequence, so a failure can be run again.
    testsupport::RandomBidInputs source(20261215);
    for (int i = 0; i < 1'000'000; ++i) {
        Extended a, b;
        switch (source.Between(0, 2)) {
        case 0: { // as in the bid rule: a value times a finite factor, then times another
            const std::int32_t value = source.Value();
            double factor = source.Factor(value, 1.0);
            // The product below runs outside the try block, and a value of 0 times infinity would
            // throw there. With a finite factor it cannot raise.
            factor = std::isfinite(factor) ? factor : 1.0;
            a = pricing::Multiply(Extended::FromInt32(value), Extended::FromDouble(factor));
            b = Extended::FromDouble(source.Factor(value, factor));
            break;
        }
        // Setting the integer bit keeps unnormal encodings out of the operands.
        case 1: // raw encodings over the whole exponent range, denormals included
            a = Extended::FromBits(static_cast<std::uint16_t>(source.Bits()),
                                   source.Bits() | Extended::IntegerBit);
            b = Extended::FromBits(static_cast<std::uint16_t>(source.Bits()),
                                   source.Bits() | Extended::IntegerBit);
            // Clears the exponent but keeps the sign, then shifts the significand down to make
            // denormals of differing size. As the top bit was set, even a shift by 63 leaves 1, so
            // the operand never becomes zero.
            if (source.Between(0, 3) == 0) {
                a = Extended::FromBits(a.SignAndExponent() & Extended::SignBit,
                                       a.Significand() >> source.Between(0, 63));
            }
            break;
        default:
            a = Extended::FromDouble(source.Factor(source.Value(), 1.0));
            b = Extended::FromDouble(source.Factor(source.Value(), 1.0));
            break;
        }
        const HardwareResult expected = HardwareMultiply(a, b);
        try {
            // Agreement is checked both ways: a returned product requires that the hardware raised
            // no flag, and the catch below accepts an exception only if it did.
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

TEST(HardwareOracle, BidMatchesIncludingErrors) {
    SKIP_WITHOUT_EXTENDED_HARDWARE();
    testsupport::RandomBidInputs inputs(4711);
    for (int i = 0; i < 1'000'000; ++i) {
        const testsupport::BidInput in = inputs.Next();
        // The factors must be in the table before either evaluation, as CalculateBid takes only
        // the value and the position.
        testsupport::PutInTable(in);
        const testsupport::BidOutcome expected =
            testsupport::EvaluateBid(testsupport::LongDoubleBid, in.value, in.status, in.reason);
        const testsupport::BidOutcome actual =
            testsupport::EvaluateBid(pricing::CalculateBid, in.value, in.status, in.reason);
        ASSERT_EQ(actual, expected) << in.value << " at " << in.status << ", " << in.reason << " x "
                                    << std::hexfloat << in.statusFactor << " x " << in.reasonFactor;
    }
}

} // namespace
