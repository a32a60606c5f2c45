#!/usr/bin/env bash
# scripts/windows/wine-run.sh with a stand-in wine that says what it was asked and fails as
# told: a run Wine's client broke before the program ran ("wine client error") is made once
# more, and only once; any other failure is the program's and is not repeated; the program's
# output, its messages and its exit status come through.
# Usage: wine_run_test.sh WINE_RUN_SCRIPT
set -euo pipefail
runner=$(realpath "$1")
source "$(cd "$(dirname "$0")/../support" && pwd)/checks.sh"
scratch=$(mktemp -d "${TMPDIR:-/tmp}/bidquill-wine-run-XXXXXX")
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/bin" "$scratch/runtime"
touch "$scratch/runtime/libgcc.a" "$scratch/runtime/libwinpthread-1.dll"
# The compiler is asked only where its run-time DLLs are.
cat >"$scratch/bin/x86_64-w64-mingw32-g++-posix" <<STUB
#!/bin/sh
case \$1 in
    -print-libgcc-file-name) echo "$scratch/runtime/libgcc.a" ;;
    *) echo "$scratch/runtime/libwinpthread-1.dll" ;;
esac
STUB
# WINE_PLAN: one word a run: ok, broken (Wine's client error, status 1) or failed (the
# program's own failure, status 3). Each run is counted in the file "runs".
cat >"$scratch/bin/wine" <<'STUB'
#!/bin/sh
echo run >>"$WINE_RUNS"
n=$(wc -l <"$WINE_RUNS")
plan=$(echo "$WINE_PLAN" | cut -d' ' -f"$n")
case $plan in
    ok) echo "output of $*"; echo "message of $*" >&2; exit 0 ;;
    broken) echo "wine client error:0: recvmsg: Connection reset by peer" >&2; exit 1 ;;
    *) echo "the program failed" >&2; exit 3 ;;
esac
STUB
chmod +x "$scratch/bin/"*
export PATH="$scratch/bin:$PATH" WINEPREFIX="$scratch/prefix" WINE_RUNS="$scratch/runs"
unset DISPLAY

# PLAN, the status, the runs and what the output and the messages must hold.
while IFS='|' read -r plan status runs output messages; do
    rm -f "$scratch/runs"
    got=0
    WINE_PLAN=$plan "$runner" program.exe --flag >"$scratch/out" 2>"$scratch/err" || got=$?
    made=$(wc -l <"$scratch/runs")
    if [ "$got" -eq "$status" ] && [ "$made" -eq "$runs" ] &&
        { [ -z "$output" ] || grep -qF -- "$output" "$scratch/out"; } &&
        grep -qF -- "$messages" "$scratch/err"; then
        pass "$plan: status $got after $made runs"
    else
        fail "$plan: status $got after $made runs (wanted $status after $runs); output: $(cat "$scratch/out"); messages: $(cat "$scratch/err")"
    fi
done <<'CASES'
ok|0|1|output of program.exe --flag|message of program.exe --flag
broken ok|0|2|output of program.exe --flag|Wine lost its server
broken broken ok|1|2||wine client error
failed ok|3|1||the program failed
CASES
checks_passed
