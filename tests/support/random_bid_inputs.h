// Random bid inputs for the differential runs against the hardware: values, list positions
// and factors drawn so that the rare cases come up often, not only what a user types.
#pragma once

#include "pricing/multipliers.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

namespace testsupport {

struct BidInput {
    std::int32_t value;
    pricing::PlayerStatus status;
    pricing::PriceReason reason;
    double statusFactor;
    double reasonFactor;
};

// Makes the program's table hold the input's two factors at its positions and zeros
// elsewhere, so that the bid rule finds them there; a position outside a list gets none.
inline void PutInTable(const BidInput& in) {
    pricing::PriceMultipliers = {};
    if (in.status >= 0 && in.status < pricing::StatusCount) {
        pricing::PriceMultipliers.StatusMultiplier[in.status] = in.statusFactor;
    }
    if (in.reason >= 0 && in.reason < pricing::ReasonCount) {
        pricing::PriceMultipliers.ReasonMultiplier[in.reason] = in.reasonFactor;
    }
}

class RandomBidInputs {
  public:
    explicit RandomBidInputs(std::uint64_t seed) : random_(seed) {}

    // A value, two positions (now and then outside the lists) and a factor for each.
    BidInput Next() {
        BidInput in;
        in.value = Value();
        in.status = Position(pricing::StatusCount);
        in.reason = Position(pricing::ReasonCount);
        in.statusFactor = Factor(in.value, 1.0);
        in.reasonFactor = Factor(in.value, in.statusFactor);
        return in;
    }

    std::uint64_t Bits() { return random_(); }
    std::int64_t Between(std::int64_t low, std::int64_t high) {
        return std::uniform_int_distribution<std::int64_t>(low, high)(random_);
    }

    std::int32_t Value() {
        switch (Between(0, 5)) {
        case 0:
            return static_cast<std::int32_t>(Bits());
        case 1:
            return static_cast<std::int32_t>(Between(-1000, 1000));
        case 2: { // odd, 12 or 13 bits: times an odd 53-bit significand, a 65-bit product
            const auto magnitude = static_cast<std::int32_t>(Between(1 << 11, (1 << 13) - 1) | 1);
            return Bits() & 1 ? -magnitude : magnitude;
        }
        case 3: {
            const std::int64_t power = std::int64_t{1} << Between(0, 31);
            const std::int64_t v = power + Between(-1, 1);
            const std::int64_t signedV = Bits() & 1 ? -v : v;
            return static_cast<std::int32_t>(
                std::clamp<std::int64_t>(signedV, std::numeric_limits<std::int32_t>::min(),
                                         std::numeric_limits<std::int32_t>::max()));
        }
        default:
            return static_cast<std::int32_t>(Between(-300000, 300000));
        }
    }

    // Mostly a list entry; now and then no selection or a position past the end.
    std::int32_t Position(int count) {
        if (Between(0, 63) != 0) {
            return static_cast<std::int32_t>(Between(0, count - 1));
        }
        constexpr std::int32_t Outside[] = {-1, 5, 4, std::numeric_limits<std::int32_t>::min(),
                                            std::numeric_limits<std::int32_t>::max()};
        return Outside[Between(0, 4)];
    }

    // A factor; earlier is the product so far (value times the status factor, roughly),
    // which the last class aims just beside an integer.
    double Factor(std::int32_t value, double earlier) {
        switch (Between(0, 7)) {
        case 0:
            return Default();
        case 1:
            return Ulps(Default(), Between(-3, 3));
        case 2: // any bit pattern: every exponent, subnormals, infinities, NaNs
            return std::bit_cast<double>(Bits());
        case 3:
            return std::ldexp(static_cast<double>(Bits() >> 11),
                              static_cast<int>(Between(-113, -33))) *
                   (Bits() & 1 ? -1.0 : 1.0);
        case 4: // few significant bits: exact products, bids that land on integers and halves
            return std::ldexp(static_cast<double>(Between(1, 1 << 20)),
                              -static_cast<int>(Between(0, 20)));
        case 5: // an odd 53-bit significand near 1
            return std::ldexp(static_cast<double>((Bits() >> 11) | (std::uint64_t{1} << 52) | 1),
                              static_cast<int>(Between(-56, -48)));
        case 6: {
            constexpr double Special[] = {
                0.0,
                -0.0,
                std::numeric_limits<double>::infinity(),
                -std::numeric_limits<double>::infinity(),
                std::numeric_limits<double>::quiet_NaN(),
                std::numeric_limits<double>::signaling_NaN(),
                std::numeric_limits<double>::denorm_min(),
                std::numeric_limits<double>::min(),
                std::numeric_limits<double>::max(),
                -std::numeric_limits<double>::max(),
                std::bit_cast<double>(std::uint64_t{0x7FF0000000000001}), // signalling
                std::bit_cast<double>(std::uint64_t{0xFFF8000000000001}), // quiet, negative
                std::bit_cast<double>(std::uint64_t{0x000FFFFFFFFFFFFF}), // largest subnormal
            };
            return Special[Between(0, std::size(Special) - 1)];
        }
        default: { // just beside target / product so far, so the product is near an integer
            const double product = static_cast<double>(value) * earlier;
            if (product == 0 || !std::isfinite(product)) {
                return Default();
            }
            const double target =
                std::trunc(product * std::ldexp(1.0, static_cast<int>(Between(-2, 2)))) +
                static_cast<double>(Between(-2, 2));
            return Ulps(target / product, Between(-2, 2));
        }
        }
    }

  private:
    double Default() {
        return pricing::MultiplierEntry(pricing::DefaultMultipliers,
                                        static_cast<int>(Between(0, pricing::MultiplierCount - 1)));
    }

    double Ulps(double x, std::int64_t steps) {
        const double toward = steps < 0 ? -std::numeric_limits<double>::infinity()
                                        : std::numeric_limits<double>::infinity();
        for (std::int64_t i = 0; i < std::abs(steps); ++i) {
            x = std::nextafter(x, toward);
        }
        return x;
    }

    std::mt19937_64 random_;
};

} // namespace testsupport
