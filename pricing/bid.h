// The bid rule: value times status factor times reason factor, in 80-bit extended
// precision, cut toward zero.
#pragma once

#include "pricing/multipliers.h"

#include <cstdint>
#include <stdexcept>

namespace pricing {

// A status or reason position that names no list entry (a list with no selection).
class NoSelection : public std::runtime_error {
  public:
    NoSelection() : std::runtime_error("Choose a player status and a reason") {}
};

// A bid that does not fit a 32-bit signed integer.
class BidOutOfRange : public std::runtime_error {
  public:
    BidOutOfRange() : std::runtime_error("The bid is out of range") {}
};

// The bid for a value (in thousands) and the two list positions, from the factors of table.
// Raises NoSelection, InvalidOperation or BidOutOfRange.
std::int32_t CalculateBidFrom(const MultiplierTable& table, std::int32_t value, PlayerStatus status,
                              PriceReason reason);

// CalculateBidFrom the table of the whole run, PriceMultipliers: the calculator's bid.
std::int32_t CalculateBid(std::int32_t value, PlayerStatus status, PriceReason reason);

} // namespace pricing
