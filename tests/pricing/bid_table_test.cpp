// The bids of the default multipliers, one row per case.
#include "pricing/bid.h"
#include "pricing/multipliers.h"

#include <gtest/gtest.h>

namespace {

using pricing::CalculateBid;

// Checks the bids that the default multipliers give. Each row pairs a value with a status, a
// reason and the expected bid, and the fixture copies the defaults into the global table before
// each case, since CalculateBid reads its factors from there. The enumerators count from 0 because
// they serve directly as indices into the two factor lists.
enum Status { Indispensable, Valuable, Important, HotProspect, NoStatus };
enum Reason { RecentlyBought, Rival, SameDivision, NoReason };

struct BidRow {
    std::int32_t value;
    int status;
    int reason;
    std::int32_t bid;
};

class DefaultBids : public testing::TestWithParam<BidRow> {
  protected:
    void SetUp() override { pricing::PriceMultipliers = pricing::DefaultMultipliers; }
};

TEST_P(DefaultBids, MatchExtendedPrecision) {
    const BidRow row = GetParam();
    EXPECT_EQ(CalculateBid(row.value, row.status, row.reason), row.bid);
}

// The fraction is cut, not rounded: 100 at HotProspect and RecentlyBought is 100 x 1.78 x 2.25 =
// 400.5, expected as 400. The binary64 factor 3.46 lies slightly below its decimal value, so 100
// gives 345 rather than 346.
INSTANTIATE_TEST_SUITE_P(
    Table, DefaultBids,
    testing::Values(
        BidRow{100, NoStatus, NoReason, 100}, BidRow{100, Indispensable, NoReason, 345},
        BidRow{100, Valuable, NoReason, 314}, BidRow{100, Important, NoReason, 322},
        BidRow{100, HotProspect, NoReason, 178}, BidRow{100, NoStatus, RecentlyBought, 225},
        BidRow{100, NoStatus, Rival, 167}, BidRow{100, NoStatus, SameDivision, 144},
        BidRow{100, HotProspect, RecentlyBought, 400},
        BidRow{100, Indispensable, RecentlyBought, 778}, BidRow{50, Indispensable, NoReason, 172},
        BidRow{250, Indispensable, NoReason, 864}, BidRow{10, NoStatus, RecentlyBought, 22},
        BidRow{7, Indispensable, RecentlyBought, 54}, BidRow{0, Indispensable, RecentlyBought, 0},
        BidRow{-100, Indispensable, NoReason, -345}));

} // namespace
