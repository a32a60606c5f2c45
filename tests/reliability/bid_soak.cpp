// Differential soak: CalculateBid against the hardware's long double over many random
// inputs. Prints the count, the outcomes and every mismatch (the first few in full).
// Usage: bid_soak [COUNT [SEED]]
#include "pricing/bid.h"
#include "pricing/binary64.h"
#include "pricing/multipliers.h"
#include "tests/support/bid_outcome.h"
#include "tests/support/long_double_bid.h"
#include "tests/support/random_bid_inputs.h"

#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

namespace {

using testsupport::BidOutcome;

// Runs random bids through CalculateBid and through the long double calculation and counts where
// the outcomes differ. Each input is first put into the shared multiplier table, then both
// calculations are evaluated at the same position. The end of the run prints a tally by kind of
// outcome, the number of mismatches and the seed that repeats the run. The exit code is 0 for full
// agreement, 1 for a mismatch and 2 where long double cannot serve as the oracle.
std::string Describe(const BidOutcome& outcome) {
    std::ostringstream text;
    text << outcome;
    return text.str();
}

} // namespace

int main(int argc, char** argv) {
    if (!testsupport::LongDoubleIsX87Extended) {
        std::puts("bid_soak: long double is not the 80-bit format here; no oracle to compare with");
        return 2;
    }
    const std::uint64_t count = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 100'000'000;
    const std::uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
    testsupport::RandomBidInputs inputs(seed);
    std::uint64_t outcomes[BidOutcome::KindCount] = {};
    std::uint64_t mismatches = 0;
    const auto start = std::chrono::steady_clock::now();
    for (std::uint64_t i = 0; i < count; ++i) {
        const testsupport::BidInput in = inputs.Next();
        testsupport::PutInTable(in);
        const BidOutcome got =
            testsupport::EvaluateBid(pricing::CalculateBid, in.value, in.status, in.reason);
        const BidOutcome want =
            testsupport::EvaluateBid(testsupport::LongDoubleBid, in.value, in.status, in.reason);
        // Tallied by the long double outcome, so the counts show how the inputs were spread
        // whatever CalculateBid returned, and they add up to the number of inputs.
        ++outcomes[want.kind];
        // The counter moves only when the outcomes differ, because the right side is then
        // evaluated. The 20th mismatch is still printed; the 21st is just counted.
        if (!(got == want) && ++mismatches <= 20) {
            // Seventeen significant digits identify a finite double exactly; the bits beside them
            // also tell NaNs apart.
            std::printf("MISMATCH value %" PRId32 " status %" PRId32 " reason %" PRId32
                        " factors %.17g (0x%016" PRIx64 ") %.17g (0x%016" PRIx64
                        "): got %s, long double %s\n",
                        in.value, in.status, in.reason, in.statusFactor,
                        pricing::Binary64(in.statusFactor).Bits(), in.reasonFactor,
                        pricing::Binary64(in.reasonFactor).Bits(), Describe(got).c_str(),
                        Describe(want).c_str());
        }
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("inputs %" PRIu64 " (seed %" PRIu64 ") in %.1f s\n", count, seed, seconds);
    for (int kind = 0; kind < BidOutcome::KindCount; ++kind) {
        std::printf("  %-18s %" PRIu64 "\n", testsupport::KindName(BidOutcome::Kind(kind)),
                    outcomes[kind]);
    }
    std::printf("mismatches %" PRIu64 "\n", mismatches);
    return mismatches == 0 ? 0 : 1;
}
