#!/usr/bin/env bash
# Runs the bid benchmark, the three versions interleaved at random over repetitions so that
# drift hits all alike, and prints the ratios of the median CPU times from this one run.
# Usage: bid_bench.sh BUILD_DIR [REPETITIONS]
set -euo pipefail
build=${1:-build}
repetitions=${2:-10}
out=$(mktemp)
trap 'rm -f "$out"' EXIT
"$build/bench/bid_benchmark" --benchmark_repetitions="$repetitions" \
    --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true \
    | tee "$out"
awk '/_median / { name = $1; sub(/^BM_/, "", name); sub(/_median$/, "", name); cpu[name] = $4 }
     END {
         printf "CalculateBid / long double (fisttp): %.2f (budget 2.00)\n", cpu["CalculateBid"] / cpu["LongDoubleBid"]
         printf "CalculateBid / binary64:             %.2f\n", cpu["CalculateBid"] / cpu["Binary64Bid"]
     }' "$out"
