#include "pricing/multipliers.h"

namespace pricing {

MultiplierTable PriceMultipliers{};

// Written as decimal literals on purpose: the bids depend on the exact binary64 nearest
// to each decimal (3.46 lies just below 3.46, for one), not on any arithmetic of them.
const MultiplierTable DefaultMultipliers{
    {3.46, 3.15, 3.22, 1.78, 1.0},
    {2.25, 1.68, 1.45, 1.0},
};

double& MultiplierEntry(MultiplierTable& table, int k) {
    return k < StatusCount ? table.StatusMultiplier[k] : table.ReasonMultiplier[k - StatusCount];
}

const double& MultiplierEntry(const MultiplierTable& table, int k) {
    return k < StatusCount ? table.StatusMultiplier[k] : table.ReasonMultiplier[k - StatusCount];
}

} // namespace pricing
