#!/usr/bin/env bash
# Runs the bid benchmark, the three versions interleaved at random over repetitions so that
# drift hits all alike, prints the median CPU time of each and the ratios from this one run,
# and fails when CalculateBid takes more than a microsecond per bid.
# Usage: bid_bench.sh BUILD_DIR [REPETITIONS]
set -euo pipefail
build=${1:-build}
repetitions=${2:-10}
out=$(mktemp)
trap 'rm -f "$out"' EXIT
"$build/bench/bid_benchmark" --benchmark_repetitions="$repetitions" \
    --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true \
    --benchmark_out="$out" --benchmark_out_format=csv
# CSV rows: "name",iterations,real_time,cpu_time,time_unit,...; the time unit is ns unless
# a benchmark asks for another.
awk -F, '
    $1 ~ /^"BM_/ {
        name = $1; gsub(/"/, "", name); sub(/^BM_/, "", name)
        scale = $5 == "ns" ? 1 : $5 == "us" ? 1e3 : $5 == "ms" ? 1e6 : 1e9
        if (sub(/_median$/, "", name)) {
            cpu[name] = $4 * scale # the median of the repetitions
        } else if (name !~ /_(mean|stddev|cv)$/ && !(name in cpu)) {
            cpu[name] = $4 * scale # a single run
        }
    }
    END {
        if (!("CalculateBid" in cpu) || !("LongDoubleBid" in cpu) || !("Binary64Bid" in cpu)) {
            print "bid_bench: medians missing from the benchmark output" > "/dev/stderr"
            exit 2
        }
        printf "Median CPU time per bid: CalculateBid %.1f ns, long double %.2f ns, binary64 %.2f ns\n",
               cpu["CalculateBid"], cpu["LongDoubleBid"], cpu["Binary64Bid"]
        printf "CalculateBid / long double (fisttp): %.1f\n", cpu["CalculateBid"] / cpu["LongDoubleBid"]
        printf "CalculateBid / binary64:             %.1f\n", cpu["CalculateBid"] / cpu["Binary64Bid"]
        if (cpu["CalculateBid"] > 1000) {
            printf "CalculateBid: %.0f ns per bid, over the limit of 1000 ns\n", cpu["CalculateBid"]
            exit 1
        }
        printf "CalculateBid: within the limit of 1000 ns per bid\n"
    }' "$out"
