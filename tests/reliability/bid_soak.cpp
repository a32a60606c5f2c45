// Differential soak: CalculateBid against the hardware's long double over many random
// inputs. Prints the count, the outcomes and every mismatch (the first few in full).
// Usage: bid_soak [COUNT [SEED]]
#include "bid_inputs.h"
#include "long_double_bid.h"

#include "pricing/bid.h"
#include "pricing/invalid_operation.h"
#include "pricing/multipliers.h"

#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

enum Outcome { Bid, NoSelection, Invalid, OutOfRange, OutcomeCount };
const char* const OutcomeNames[] = {"bid", "no selection", "invalid operation", "out of range"};

struct Result {
    Outcome outcome;
    std::int32_t bid;
    bool operator==(const Result&) const = default;
};

template <typename Rule> Result Evaluate(Rule rule, const reliability::BidInput& in) {
    try {
        return {Bid, rule(in.value, in.status, in.reason)};
    } catch (const pricing::NoSelection&) {
        return {NoSelection, 0};
    } catch (const pricing::InvalidOperation&) {
        return {Invalid, 0};
    } catch (const pricing::BidOutOfRange&) {
        return {OutOfRange, 0};
    }
}

std::uint64_t Bits(double x) {
    std::uint64_t b;
    std::memcpy(&b, &x, sizeof b);
    return b;
}

} // namespace

int main(int argc, char** argv) {
    if (!reliability::LongDoubleIsX87Extended) {
        std::puts("bid_soak: long double is not the 80-bit format here; no oracle to compare with");
        return 2;
    }
    const std::uint64_t count = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 100'000'000;
    const std::uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
    reliability::BidInputs inputs(seed);
    std::uint64_t outcomes[OutcomeCount] = {};
    std::uint64_t mismatches = 0;
    const auto start = std::chrono::steady_clock::now();
    for (std::uint64_t i = 0; i < count; ++i) {
        const reliability::BidInput in = inputs.Next();
        pricing::PriceMultipliers = {};
        if (in.status >= 0 && in.status < pricing::StatusCount) {
            pricing::PriceMultipliers.StatusMultiplier[in.status] = in.statusFactor;
        }
        if (in.reason >= 0 && in.reason < pricing::ReasonCount) {
            pricing::PriceMultipliers.ReasonMultiplier[in.reason] = in.reasonFactor;
        }
        const Result got = Evaluate(pricing::CalculateBid, in);
        const Result want = Evaluate(reliability::LongDoubleBid, in);
        ++outcomes[want.outcome];
        if (!(got == want)) {
            if (++mismatches <= 20) {
                std::printf("MISMATCH value %" PRId32 " status %" PRId32 " reason %" PRId32
                            " factors %.17g (0x%016" PRIx64 ") %.17g (0x%016" PRIx64
                            "): got %s %" PRId32 ", long double %s %" PRId32 "\n",
                            in.value, in.status, in.reason, in.statusFactor, Bits(in.statusFactor),
                            in.reasonFactor, Bits(in.reasonFactor), OutcomeNames[got.outcome],
                            got.bid, OutcomeNames[want.outcome], want.bid);
            }
        }
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("inputs %" PRIu64 " (seed %" PRIu64 ") in %.1f s\n", count, seed, seconds);
    for (int o = 0; o < OutcomeCount; ++o) {
        std::printf("  %-18s %" PRIu64 "\n", OutcomeNames[o], outcomes[o]);
    }
    std::printf("mismatches %" PRIu64 "\n", mismatches);
    return mismatches == 0 ? 0 : 1;
}
