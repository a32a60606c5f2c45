// CalculateBid beside the same rule in long double and in binary64, over the same inputs.
#include "bench/reference_bids.h"
#include "pricing/bid.h"
#include "pricing/multipliers.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

namespace {

struct Input {
    std::int32_t value;
    pricing::PlayerStatus status;
    pricing::PriceReason reason;
};

// Values a user types (up to a few hundred thousand, either sign) and every pair of list
// positions, drawn at random: 2^20 of them, far more than a branch predictor's history can
// learn, so that each branch on the operands costs what it costs on a fresh input.
// A power of two: the index wraps with a mask.
constexpr std::size_t InputCount = std::size_t{1} << 20;

const std::vector<Input>& Inputs() {
    static const std::vector<Input> inputs = [] {
        std::mt19937 random(20240501);
        std::uniform_int_distribution<std::int32_t> value(-300000, 300000);
        std::uniform_int_distribution<pricing::PlayerStatus> status(0, pricing::StatusCount - 1);
        std::uniform_int_distribution<pricing::PriceReason> reason(0, pricing::ReasonCount - 1);
        std::vector<Input> v(InputCount);
        for (Input& in : v) {
            in = {value(random), status(random), reason(random)};
        }
        return v;
    }();
    return inputs;
}

template <std::int32_t (*Bid)(std::int32_t, pricing::PlayerStatus, pricing::PriceReason)>
void RunBids(benchmark::State& state) {
    pricing::PriceMultipliers = pricing::DefaultMultipliers;
    const std::vector<Input>& inputs = Inputs();
    std::size_t i = 0;
    for (auto _ : state) {
        const Input& in = inputs[i];
        benchmark::DoNotOptimize(Bid(in.value, in.status, in.reason));
        i = (i + 1) & (InputCount - 1);
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_CalculateBid(benchmark::State& state) {
    RunBids<pricing::CalculateBid>(state);
}
void BM_LongDoubleBid(benchmark::State& state) {
    RunBids<bench::LongDoubleBid>(state);
}
void BM_Binary64Bid(benchmark::State& state) {
    RunBids<bench::Binary64Bid>(state);
}

BENCHMARK(BM_CalculateBid);
BENCHMARK(BM_LongDoubleBid);
BENCHMARK(BM_Binary64Bid);

} // namespace

BENCHMARK_MAIN();
