#!/usr/bin/env bash
# Runs each libFuzzer target for a set time from the committed seed corpus and prints the
# executions and the findings. Usage: fuzz.sh BUILD_DIR [SECONDS]
set -euo pipefail
build=$(cd "${1:-build-fuzz}" && pwd) # absolute: the target works in a scratch directory
seconds=${2:-60}
root=$(cd "$(dirname "$0")/.." && pwd)
status=0
export TMPDIR="$build/scratch" # the targets' scratch directories, removed afterwards
mkdir -p "$TMPDIR"
trap 'rm -rf "$TMPDIR"' EXIT
for target in settings value_text; do
    binary="$build/${target}_fuzzer"
    work="$root/fuzz/corpus-run/$target" # grows between runs; not committed
    findings="$build/findings/$target"
    mkdir -p "$work" "$findings"
    log="$build/${target}_fuzzer.log"
    before=$(find "$findings" -type f | wc -l)
    echo "== ${target}_fuzzer: ${seconds} s"
    set +e
    "$binary" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$findings/" \
        "$work" "$root/fuzz/corpus/$target" >"$log" 2>&1
    rc=$?
    set -e
    after=$(find "$findings" -type f | wc -l)
    runs=$(grep -oE '^stat::number_of_executed_units: *[0-9]+' "$log" | grep -oE '[0-9]+$' || echo "?")
    speed=$(grep -oE '^stat::average_exec_per_sec: *[0-9]+' "$log" | grep -oE '[0-9]+$' || echo "?")
    cover=$(grep -oE 'cov: [0-9]+ ft: [0-9]+' "$log" | tail -1 || true)
    echo "   executions $runs ($speed/s), $cover, corpus $(find "$work" -type f | wc -l) files"
    echo "   findings $((after - before)) (exit $rc; log $log)"
    if [ "$rc" -ne 0 ] || [ "$after" -gt "$before" ]; then
        grep -E 'ERROR|settings_fuzzer:|SUMMARY' "$log" | head -5 || true
        status=1
    fi
done
exit $status
