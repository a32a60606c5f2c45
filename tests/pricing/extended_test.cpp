// The extended type on its own: exact conversions, rounded multiplication, truncation.
// Expected bit patterns were worked out with exact rational arithmetic, independently of
// this code; on x86 the hardware oracle test checks the same operations bit for bit.
#include "pricing/extended.h"
#include "pricing/extended_multiply.h"
#include "pricing/invalid_operation.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>

namespace {

using pricing::Extended;

// Pins down the software extended type by its raw encoding: the conversions from int32 and double,
// the rounded product, and the cut to int64. Expected results are held as bit pairs because
// comparing by value would not tell -0 from +0 and could not match one NaN with another. Rows pass
// through FromBits into the operation, and ExpectBits compares both halves of the result.
// Operations without a valid result must throw InvalidOperation, which separate tests cover.
struct Bits {
    std::uint16_t signAndExponent;
    std::uint64_t significand;
};

Extended FromBits(Bits b) {
    return Extended::FromBits(b.signAndExponent, b.significand);
}

// Both halves are checked with EXPECT, so a wrong exponent does not hide a wrong significand. The
// hex output lines up with the way the rows are written.
void ExpectBits(Extended x, Bits expected) {
    EXPECT_EQ(x.SignAndExponent(), expected.signAndExponent) << std::hex << x.SignAndExponent();
    EXPECT_EQ(x.Significand(), expected.significand) << std::hex << x.Significand();
}

// The leading 1 is stored explicitly in the top significand bit, and the exponent is biased by
// 0x3FFF. So 100 = 1.5625 x 2^6 has exponent 0x3FFF + 6 = 0x4005 and significand 100 shifted left
// by 57, 0xC800000000000000. The smallest int32 needs its magnitude 2^31, which does not fit an
// int32, so negating it in that type would overflow.
TEST(ExtendedFromInt32, IsExact) {
    const struct {
        std::int32_t value;
        Bits bits;
    } rows[] = {
        {0, {0x0000, 0}},
        {1, {0x3FFF, 0x8000000000000000}},
        {-1, {0xBFFF, 0x8000000000000000}},
        {100, {0x4005, 0xC800000000000000}},
        {std::numeric_limits<std::int32_t>::max(), {0x401D, 0xFFFFFFFE00000000}},
        {std::numeric_limits<std::int32_t>::min(), {0xC01E, 0x8000000000000000}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.value);
        ExpectBits(Extended::FromInt32(row.value), row.bits);
    }
}

// A normal double keeps its 53 significant bits, moved up by 11, and its exponent field grows by
// 0x3C00, the difference of the two biases: 3.46 has field 0x400 and becomes 0x4000. Subnormal
// doubles turn into normalised numbers, because the wider exponent reaches them: 2^-1074 gets
// 0x3FFF - 1074 = 0x3BCD.
TEST(ExtendedFromDouble, IsExactForEveryKindOfValue) {
    const struct {
        // Given as bits because a signalling NaN or a NaN payload has no plain decimal literal.
        std::uint64_t doubleBits;
        Bits bits;
        const char* what;
    } rows[] = {
        {0x0000000000000000, {0x0000, 0}, "+0"},
        {0x8000000000000000, {0x8000, 0}, "-0"},
        {0x3FF0000000000000, {0x3FFF, 0x8000000000000000}, "1.0"},
        {0x400BAE147AE147AE, {0x4000, 0xDD70A3D70A3D7000}, "3.46"},
        {0x7FEFFFFFFFFFFFFF, {0x43FE, 0xFFFFFFFFFFFFF800}, "largest finite"},
        {0x0010000000000000, {0x3C01, 0x8000000000000000}, "smallest normal"},
        {0x000FFFFFFFFFFFFF, {0x3C00, 0xFFFFFFFFFFFFF000}, "largest subnormal"},
        {0x0000000000000001, {0x3BCD, 0x8000000000000000}, "smallest subnormal"},
        {0x8000000000000003, {0xBBCE, 0xC000000000000000}, "negative subnormal"},
        {0x7FF0000000000000, {0x7FFF, 0x8000000000000000}, "+infinity"},
        {0xFFF0000000000000, {0xFFFF, 0x8000000000000000}, "-infinity"},
        {0x7FF8000000000000, {0x7FFF, 0xC000000000000000}, "quiet NaN"},
        {0xFFF8000000000123, {0xFFFF, 0xC000000000091800}, "quiet NaN with payload"},
        {0x7FF0000000000001, {0x7FFF, 0x8000000000000800}, "signalling NaN"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        ExpectBits(Extended::FromDouble(std::bit_cast<double>(row.doubleBits)), row.bits);
    }
    // The conversion must not quiet a signalling NaN. Its payload moves up by 11 bits and bit 62
    // stays clear, and Multiply relies on that difference to raise the error.
    EXPECT_TRUE(
        Extended::FromDouble(std::bit_cast<double>(0x7FF0000000000001ULL)).IsSignalingNaN());
    EXPECT_FALSE(
        Extended::FromDouble(std::bit_cast<double>(0x7FF8000000000000ULL)).IsSignalingNaN());
}

// All three numbers are raw encodings, so a row can hold operands that no int32 or double converts
// to, such as extended denormals.
struct MultiplyRow {
    Bits a;
    Bits b;
    Bits product;
    const char* what;
};

// Ties go to the even significand. In the second row 2305 times the factor gives exactly 8517
// after rounding up: 0x8514 at exponent 0x400C is 0x2145. Exponent field 0 has the same scale as
// field 1, so halving a number with field 1 shifts its significand right by one:
// 0xFFFFFFFFFFFFFFFF leaves a tie above the odd 0x7FFFFFFFFFFFFFFF, which rounds up to
// 0x8000000000000000 and thereby becomes the smallest normal, field 1.
const MultiplyRow HandCheckedProducts[] = {
    {{0x4005, 0xC800000000000000},
     {0x4000, 0xDD70A3D70A3D7000},
     {0x4007, 0xACFFFFFFFFFFFF80},
     "100 x 3.46 lies just below 346"},
    {{0x400A, 0x9010000000000000},
     {0x4000, 0xEC7B0EC57847F800},
     {0x400C, 0x8514000000000000},
     "exact tie, lower candidate odd: rounds up"},
    {{0x400A, 0x8BD0000000000000},
     {0x4000, 0xF07E5733D7428800},
     {0x400C, 0x83580000000005E6},
     "exact tie, lower candidate even: rounds down"},
    {{0xC00A, 0x9010000000000000},
     {0x4000, 0xEC7B0EC57847F800},
     {0xC00C, 0x8514000000000000},
     "negative tie rounds like its magnitude"},
    {{0x3FFF, 0xFFFFFFFFFFFFFFFF},
     {0x3FFF, 0x8000000000000001},
     {0x4000, 0x8000000000000000},
     "rounding carries out of the significand"},
    {{0x0001, 0x8000000000000001},
     {0x3FFE, 0x8000000000000000},
     {0x0000, 0x4000000000000000},
     "half the smallest normal: a denormal, tie to even"},
    {{0x0001, 0xFFFFFFFFFFFFFFFF},
     {0x3FFE, 0x8000000000000000},
     {0x0001, 0x8000000000000000},
     "a denormal that rounds up into the smallest normal"},
    {{0x0001, 0xAE97BA94D0EDA82F},
     {0x3FFD, 0xD48C2D5834789ECF},
     {0x0000, 0x487AA0350D12393B},
     "a denormal just above a tie only in the bit shifted out: rounds up"},
    {{0x0000, 0x0000000000000003},
     {0x3FFD, 0x8000000000000000},
     {0x0000, 0x0000000000000001},
     "three quarters of the smallest denormal rounds up to it"},
    {{0x3BCD, 0x8000000000000000},
     {0x3BCD, 0x8000000000000000},
     {0x379B, 0x8000000000000000},
     "two binary64 subnormals multiply exactly"},
    {{0x7FFE, 0xFFFFFFFFFFFFFFFF},
     {0x4000, 0x8000000000000000},
     {0x7FFF, 0x8000000000000000},
     "overflow gives infinity"},
    {{0x7FFE, 0xFFFFFFFFFFFFFFFF},
     {0xBFFF, 0x8000000000000800},
     {0xFFFF, 0x8000000000000000},
     "negative overflow gives negative infinity"},
    {{0xFFFF, 0x8000000000000000},
     {0x3FFF, 0x8000000000000000},
     {0xFFFF, 0x8000000000000000},
     "infinity times a finite value"},
    {{0x8000, 0}, {0x4005, 0xC800000000000000}, {0x8000, 0}, "-0 times a positive value"},
    {{0x7FFF, 0xC000000000000001},
     {0x3FFF, 0x8000000000000000},
     {0x7FFF, 0xC000000000000001},
     "a quiet NaN passes through"},
    {{0x7FFF, 0xC000000000000001},
     {0xFFFF, 0xC000000000000002},
     {0xFFFF, 0xC000000000000002},
     "of two quiet NaNs the larger significand wins"},
    {{0xFFFF, 0xC000000000000001},
     {0x7FFF, 0xC000000000000001},
     {0x7FFF, 0xC000000000000001},
     "of two quiet NaNs with the same significand the positive one wins, even second"},
};

TEST(ExtendedMultiply, MatchesHandCheckedProducts) {
    for (const auto& row : HandCheckedProducts) {
        SCOPED_TRACE(row.what);
        ExpectBits(pricing::Multiply(FromBits(row.a), FromBits(row.b)), row.product);
    }
}

// A quiet NaN operand is passed on, but a signalling one must raise even beside a quiet one, so it
// has to be looked for before any NaN is returned. Zero times infinity raises whatever the signs.
TEST(ExtendedMultiply, RaisesInvalidOperation) {
    const Extended zero = Extended::FromInt32(0);
    const Extended negativeZero = Extended::FromDouble(-0.0);
    const Extended one = Extended::FromInt32(1);
    const Extended infinity = Extended::FromDouble(INFINITY);
    const Extended negativeInfinity = Extended::FromDouble(-INFINITY);
    const Extended signalling = Extended::FromDouble(std::bit_cast<double>(0x7FF0000000000001ULL));
    const Extended quiet = Extended::FromDouble(NAN);
    // A non-zero exponent with the top significand bit clear is no valid encoding of a number. It
    // is built from raw bits, since the conversions normalise their results.
    const Extended unnormal = Extended::FromBits(0x3FFF, 0x4000000000000000);
    const struct {
        Extended a, b;
        const char* what;
    } rows[] = {
        {zero, infinity, "0 x inf"},
        {negativeInfinity, negativeZero, "-inf x -0"},
        {signalling, one, "signalling NaN first"},
        {one, signalling, "signalling NaN second"},
        {quiet, signalling, "signalling NaN beside a quiet one"},
        {unnormal, one, "unnormal encoding"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_THROW(pricing::Multiply(row.a, row.b), pricing::InvalidOperation);
    }
}

// The first row is the product of 100 and 3.46 from the multiplication table, which is why that
// bid is 345. In the largest int64 row the operand is 2^63 - 0.5, so cutting gives 2^63 - 1 where
// rounding would leave the range.
TEST(ExtendedTruncate, CutsTowardZero) {
    const struct {
        Bits x;
        std::int64_t result;
        const char* what;
    } rows[] = {
        {{0x4007, 0xACFFFFFFFFFFFF80}, 345, "345.99999999999999644"},
        {{0xC007, 0xACFFFFFFFFFFFF80}, -345, "-345.99999999999999644"},
        {{0x3FFE, 0xFFFFFFFFFFFFFFFF}, 0, "just below 1"},
        {{0xBFFE, 0xFFFFFFFFFFFFFFFF}, 0, "just above -1"},
        {{0x8000, 0}, 0, "-0"},
        {{0x0000, 0x0000000000000001}, 0, "smallest denormal"},
        {{0x4003, 0xB400000000000000}, 22, "22.5"},
        {{0x403D, 0xFFFFFFFFFFFFFFFF}, 0x7FFFFFFFFFFFFFFF, "largest int64"},
        {{0xC03E, 0x8000000000000000}, std::numeric_limits<std::int64_t>::min(), "-2^63"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(pricing::TruncateToInt64(FromBits(row.x)), row.result);
    }
}

// The int64 range is lopsided: -2^63 has a result but +2^63 has none, so the limit depends on the
// sign. At exponent 0x403E one significand unit is worth 1, which makes the second row -2^63 - 1,
// the first integer below the range.
TEST(ExtendedTruncate, RaisesInvalidOperationWithoutAnInt64Result) {
    const Bits rows[] = {
        {0x403E, 0x8000000000000000}, // 2^63
        {0xC03E, 0x8000000000000001}, // just below -2^63
        {0x4100, 0x8000000000000000}, // far out of range
        {0x7FFF, 0x8000000000000000}, // +inf
        {0xFFFF, 0x8000000000000000}, // -inf
        {0x7FFF, 0xC000000000000000}, // quiet NaN
        {0x4005, 0x4800000000000000}, // unnormal
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message()
                     << std::hex << row.signAndExponent << ' ' << row.significand);
        EXPECT_THROW(pricing::TruncateToInt64(FromBits(row)), pricing::InvalidOperation);
    }
}

} // namespace
