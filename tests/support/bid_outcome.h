// What a bid rule gave for one input, as one value to compare and print: the bid, or which
// of the rule's errors it raised.
#pragma once

#include "pricing/bid.h"
#include "pricing/invalid_operation.h"

#include <cstdint>
#include <ostream>

namespace testsupport {

struct BidOutcome {
    enum Kind { Bid, NoSelection, InvalidOperation, OutOfRange };
    static constexpr int KindCount = 4;

    Kind kind;
    std::int32_t bid; // 0 unless kind is Bid

    friend bool operator==(const BidOutcome&, const BidOutcome&) = default;
};

inline const char* KindName(BidOutcome::Kind kind) {
    constexpr const char* Names[BidOutcome::KindCount] = {"bid", "no selection",
                                                          "invalid operation", "out of range"};
    return Names[kind];
}

inline std::ostream& operator<<(std::ostream& out, const BidOutcome& outcome) {
    out << KindName(outcome.kind);
    if (outcome.kind == BidOutcome::Bid) {
        out << ' ' << outcome.bid;
    }
    return out;
}

// Runs rule (CalculateBid or a reference with its signature) and catches its errors.
template <class Rule>
BidOutcome EvaluateBid(Rule rule, std::int32_t value, pricing::PlayerStatus status,
                       pricing::PriceReason reason) {
    try {
        return {BidOutcome::Bid, rule(value, status, reason)};
    } catch (const pricing::NoSelection&) {
        return {BidOutcome::NoSelection, 0};
    } catch (const pricing::InvalidOperation&) {
        return {BidOutcome::InvalidOperation, 0};
    } catch (const pricing::BidOutOfRange&) {
        return {BidOutcome::OutOfRange, 0};
    }
}

} // namespace testsupport
