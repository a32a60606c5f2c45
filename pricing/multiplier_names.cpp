/*
 * Holds the constant labels of the price factors. Row k labels what MultiplierEntry returns for k:
 * row 5, "reason.0", goes with ReasonMultiplier[0].
 */
#include "pricing/multiplier_names.h"

namespace pricing {

// Missing rows would still compile, as null pointers at the end.
const std::array<MultiplierName, MultiplierCount> MultiplierNames{{
    {StatusGroupName, "Indispensable", "status.0"},
    {StatusGroupName, "Valuable Member of Squad", "status.1"},
    {StatusGroupName, "Important 1st Team Player", "status.2"},
    {StatusGroupName, "Hot Prospect for the future", "status.3"},
    {StatusGroupName, "none", "status.4"},
    {ReasonGroupName, "Recently Bought by the club", "reason.0"},
    {ReasonGroupName, "You are a rival club", "reason.1"},
    {ReasonGroupName, "You are in the same division", "reason.2"},
    {ReasonGroupName, "none", "reason.3"},
}};

} // namespace pricing
