// What each of the nine factors is called: the list it belongs to, the entry's text in that
// list, and a name for its position that stays unique where the texts repeat ("none").
#pragma once

#include "pricing/multipliers.h"

#include <array>

namespace pricing {

inline constexpr const char* StatusGroupName = "Player status";
inline constexpr const char* ReasonGroupName = "Reason";

struct MultiplierName {
    const char* group;    // "Player status" or "Reason"
    const char* listText; // the entry as the window's list shows it
    const char* position; // "status.0" .. "status.4", "reason.0" .. "reason.3"
};

// Indexed like MultiplierEntry: file order, the five status entries first.
extern const std::array<MultiplierName, MultiplierCount> MultiplierNames;

} // namespace pricing
