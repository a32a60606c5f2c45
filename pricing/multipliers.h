// The program-wide table of the nine price multipliers and their defaults.
#pragma once

#include <cstdint>

namespace pricing {

// Nine binary64 factors: one per player-status position, one per reason position.
// In the settings file they are stored in this order, status first.
struct MultiplierTable {
    double StatusMultiplier[5];
    double ReasonMultiplier[4];
};

// A position in the player-status list (0 to StatusCount - 1) and in the reason list (0 to
// ReasonCount - 1); -1 while the list has no selection.
using PlayerStatus = std::int32_t;
using PriceReason = std::int32_t;

inline constexpr int StatusCount = 5;
inline constexpr int ReasonCount = 4;
inline constexpr int MultiplierCount = StatusCount + ReasonCount;

// The one table of the whole run. All zeros until loaded or reset to the defaults.
extern MultiplierTable PriceMultipliers;

// The built-in defaults, each the binary64 nearest to its decimal.
extern const MultiplierTable DefaultMultipliers;

// Entry k of a table in file order (0..4 status, 5..8 reason).
double& MultiplierEntry(MultiplierTable& table, int k);
const double& MultiplierEntry(const MultiplierTable& table, int k);

} // namespace pricing
