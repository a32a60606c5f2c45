// The bid rule beyond the default table: rounding at exact ties, the errors, the zero table.
#include "pricing/bid.h"
#include "pricing/invalid_operation.h"
#include "pricing/multipliers.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>

namespace {

using pricing::CalculateBid;
using pricing::PriceMultipliers;

constexpr std::int32_t Int32Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t Int32Min = std::numeric_limits<std::int32_t>::min();

// Each row puts its two factors at status 0 and reason 0.
struct FactorRow {
    std::int32_t value;
    double status;
    double reason;
    std::int32_t bid;
    const char* what;
};

void UseFactors(double status, double reason) {
    PriceMultipliers = pricing::DefaultMultipliers;
    PriceMultipliers.StatusMultiplier[0] = status;
    PriceMultipliers.ReasonMultiplier[0] = reason;
}

// An odd value of 12 or 13 bits times a factor with a long odd significand gives a 65-bit
// product whose last bit is exactly half a unit: these rows tell rounding to nearest-even
// from rounding up, rounding away from zero and cutting off. The bids under the other
// rules (worked out with exact rational arithmetic) are given beside each row.
const FactorRow TieRows[] = {
    {2305, 0x1.d8f61d8af08ffp+1, 1.0, 8517,
     "tie in the first product rounds up to an integer; cut off it would give 8516"},
    {-2305, 0x1.d8f61d8af08ffp+1, 1.0, -8517, "the same tie, negative; cut off: -8516"},
    {2965, 0x1.e51ada18b1843p+1, 1.0, 11237, "tie in the first product; cut off: 11236"},
    {2237, 0x1.e0fcae67ae851p+1, 0x1.340bf029e7c21p+0, 10114,
     "tie in the first product rounds down to even; away from zero it would give 10115"},
    {2451, 0x1.e89a94f11065fp+0, 0x1.3418f449fcb77p+0, 5629,
     "tie in the first product rounds down to even; away from zero: 5630"},
    {5029, 1.0, 0x1.e48ff5696c7a6p+0, 9519,
     "tie in the second product rounds up to an integer; cut off: 9518"},
    {7971, 1.0, 0x1.d9b79c0dbeeeap+0, 14750, "tie in the second product; cut off: 14749"},
};

TEST(BidRounding, ExactTiesRoundToNearestEven) {
    for (const auto& row : TieRows) {
        SCOPED_TRACE(row.what);
        UseFactors(row.status, row.reason);
        EXPECT_EQ(CalculateBid(row.value, 0, 0), row.bid);
    }
}

TEST(BidRounding, HalvesAndNegativesAreCutTowardZero) {
    const FactorRow rows[] = {
        {10, 1.0, 2.25, 22, "22.5"},
        {-10, 1.0, 2.25, -22, "-22.5"},
        {1, 0.999999999, 1.0, 0, "just below 1"},
        {-1, 0.999999999, 1.0, 0, "just above -1"},
        {Int32Max, 1.0, 1.0, Int32Max, "largest value"},
        {Int32Min, 1.0, 1.0, Int32Min, "smallest value"},
        {Int32Max, 0.0, 1.0, 0, "zero factor"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        UseFactors(row.status, row.reason);
        EXPECT_EQ(CalculateBid(row.value, 0, 0), row.bid);
    }
}

TEST(BidRule, TableNeverLoadedGivesZero) {
    PriceMultipliers = {};
    for (const std::int32_t value : {0, 1, -1, 100, Int32Max, Int32Min}) {
        for (int status = 0; status < pricing::StatusCount; ++status) {
            for (int reason = 0; reason < pricing::ReasonCount; ++reason) {
                EXPECT_EQ(CalculateBid(value, status, reason), 0);
            }
        }
    }
}

TEST(BidRule, PositionWithoutAListEntryAsksForASelection) {
    PriceMultipliers = pricing::DefaultMultipliers;
    const std::pair<int, int> positions[] = {{-1, 0}, {0, -1},       {-1, -1},     {5, 0},
                                             {0, 4},  {Int32Min, 0}, {0, Int32Max}};
    for (const auto& [status, reason] : positions) {
        SCOPED_TRACE(testing::Message() << status << ", " << reason);
        try {
            CalculateBid(100, status, reason);
            ADD_FAILURE() << "no error";
        } catch (const pricing::NoSelection& e) {
            EXPECT_STREQ(e.what(), "Choose a player status and a reason");
        }
    }
}

// Each row's bid raises Error with the message; the rows' bid column is not used.
template <class Error, std::size_t N>
void ExpectErrorForEachRow(const FactorRow (&rows)[N], const char* message) {
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        UseFactors(row.status, row.reason);
        try {
            CalculateBid(row.value, 0, 0);
            ADD_FAILURE() << "no error";
        } catch (const Error& e) {
            EXPECT_STREQ(e.what(), message);
        }
    }
}

TEST(BidRule, InvalidOperations) {
    const double signalling = std::bit_cast<double>(0x7FF0000000000001ULL);
    const FactorRow rows[] = {
        {100, NAN, 1.0, 0, "quiet NaN status factor"},
        {100, 1.0, -NAN, 0, "quiet NaN reason factor"},
        {100, signalling, 1.0, 0, "signalling NaN status factor"},
        {0, 1.0, signalling, 0, "signalling NaN reason factor with value 0"},
        {1, INFINITY, 1.0, 0, "infinite product"},
        {0, INFINITY, 1.0, 0, "0 x inf in the first product"},
        {1, 0.0, -INFINITY, 0, "0 x inf in the second product"},
        {1, 0x1p62, 2.0, 0, "2^63 is beyond int64"},
        {Int32Min, -0x1p32, 1.0, 0, "2^63 again, from the negative side"},
        {1, 1e300, 1e300, 0, "far beyond int64"},
    };
    ExpectErrorForEachRow<pricing::InvalidOperation>(rows, "Invalid floating point operation");
}

TEST(BidRule, BidBeyondInt32IsOutOfRangeNotWrapped) {
    const FactorRow rows[] = {
        {300000000, 3.46, 2.25, 0, "largest defaults, positive"},
        {-300000000, 3.46, 2.25, 0, "largest defaults, negative"},
        {Int32Max, 1.0, 1.000000001, 0, "just above the largest int32"},
        {Int32Min, 0x1p32, 1.0, 0, "-2^63 itself is an int64 but no int32"},
        {Int32Min, -1.0, 1.0, 0, "2^31"},
    };
    ExpectErrorForEachRow<pricing::BidOutOfRange>(rows, "The bid is out of range");
}

TEST(BidRule, ReadsOnlyTheChosenEntries) {
    // NaNs everywhere else must not matter.
    for (int k = 0; k < pricing::MultiplierCount; ++k) {
        pricing::MultiplierEntry(PriceMultipliers, k) = NAN;
    }
    PriceMultipliers.StatusMultiplier[3] = 1.78;
    PriceMultipliers.ReasonMultiplier[0] = 2.25;
    EXPECT_EQ(CalculateBid(100, 3, 0), 400);
}

// A table of its own (the factors window's fields) gives the bid it holds, whatever the
// table of the whole run holds meanwhile; the run's table gives the calculator's bid.
TEST(BidRule, AGivenTableIsTheOneRead) {
    PriceMultipliers = pricing::DefaultMultipliers;
    pricing::MultiplierTable own{};
    own.StatusMultiplier[2] = 2.0;
    own.ReasonMultiplier[1] = 1.5;
    EXPECT_EQ(pricing::CalculateBidFrom(own, 1000, 2, 1), 3000);
    EXPECT_EQ(pricing::CalculateBidFrom(own, 1000, 0, 0), 0);
    EXPECT_EQ(CalculateBid(1000, 2, 1), 5409); // 1000 x 3.22 x 1.68
    EXPECT_THROW(pricing::CalculateBidFrom(own, 1000, 5, 0), pricing::NoSelection);
}

} // namespace
