#!/usr/bin/env bash
# Start-up benchmark: times the program from exec to its window being mapped and to its first
# paint, and reads its resident memory once shown, beside the toolkit's floor for the same
# window, an empty Qt window, xcalc and galculator; and the factors window (bidquill-factors,
# on a copy of the default settings file) beside its own floor. Both windows and their floors
# run in English and again in German (LANG=de_DE.UTF-8: the windows load their translations and
# Qt's, the floors load none), so that the loading is measured too. Every program runs once a
# round, in an order that rotates from round to round, all under one private Xvfb, so drift
# hits all alike.
#
# Usage: startup_bench.sh BUILD_DIRECTORY [ROUNDS]
# BUILD_DIRECTORY holds ui/bidquill, factors_window/bidquill-factors,
# bench/startup/{floor_window,factors_floor_window,empty_window,startup_probe} and the default
# settings file, packaging/defaults/setting.dat. ROUNDS defaults to 30.
# STARTUP_SETTLE_MS (default 300) is how long after the first paint the memory is read.
# STARTUP_KEEP=DIR keeps the raw runs.
# STARTUP_EXTRA="NAME=PROGRAM ..." adds programs to every round, run like bidquill in a directory
# with the default settings file: other builds of the program, to try a change beside it.
# Exits 1 when either window misses a budget against its floor (see the end), 0 otherwise.
set -euo pipefail

# A private server of our own (with-xvfb.sh keeps it from resetting between the clients that
# come and go).
if [ -z "${STARTUP_UNDER_XVFB:-}" ]; then
    here=$(cd "$(dirname "$0")" && pwd)
    STARTUP_UNDER_XVFB=1 exec "$here/../../scripts/with-xvfb.sh" "$0" "$@"
fi

if [ $# -lt 1 ] || [ $# -gt 2 ]; then
    echo "usage: $0 BUILD_DIRECTORY [ROUNDS]" >&2
    exit 2
fi
build=$(cd "$1" && pwd)
rounds=${2:-30}
settle_ms=${STARTUP_SETTLE_MS:-300}
if ! [ "$rounds" -ge 2 ] 2>/dev/null; then
    echo "startup_bench.sh: ROUNDS must be a whole number of at least 2 (quartiles need two)" >&2
    exit 2
fi

probe=$build/bench/startup/startup_probe
for file in "$build/ui/bidquill" "$build/bench/startup/floor_window" \
    "$build/factors_window/bidquill-factors" "$build/bench/startup/factors_floor_window" \
    "$build/bench/startup/empty_window" "$probe"; do
    if [ ! -x "$file" ]; then
        echo "startup_bench.sh: $file is missing (make bench-startup builds it)" >&2
        exit 1
    fi
done
defaults=$build/packaging/defaults/setting.dat
if [ ! -f "$defaults" ]; then
    echo "startup_bench.sh: $defaults is missing (make bench-startup builds it)" >&2
    exit 1
fi
for tool in xcalc galculator python3; do
    if ! command -v "$tool" >/dev/null; then
        echo "startup_bench.sh: $tool is missing (make bench-startup installs it)" >&2
        exit 1
    fi
done

work=$(mktemp -d)
finish() {
    if [ -n "${STARTUP_KEEP:-}" ]; then
        mkdir -p "$STARTUP_KEEP" && cp "$work/runs" "$STARTUP_KEEP/" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap finish EXIT
display=$DISPLAY

# The same clean environment for every program: its own home, no session bus, no desktop.
# XDG_DATA_HOME is where it would be without it, in that home: the factors window finds its
# default file there, and so never the real one.
mkdir -p "$work/home" "$work/runtime" "$work/bidquill" "$work/factors" "$work/other"
chmod 700 "$work/runtime"
cp "$defaults" "$work/bidquill/setting.dat"
cp "$defaults" "$work/factors/setting.dat"
export QT_QPA_PLATFORM=xcb HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" \
    XDG_DATA_HOME="$work/home/.local/share"
unset DBUS_SESSION_BUS_ADDRESS XDG_CURRENT_DESKTOP DESKTOP_SESSION SESSION_MANAGER \
    QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE QT_SCALE_FACTOR GTK_MODULES LANGUAGE LC_ALL LC_MESSAGES
export LANG=C.UTF-8

# The factors window opens the copy named on its command line; its floor only shows the name.
names=(bidquill floor empty_qt xcalc galculator factors factors_floor)
dirs=("$work/bidquill" "$work/other" "$work/other" "$work/other" "$work/other" "$work/factors"
    "$work/other")
commands=("$build/ui/bidquill" "$build/bench/startup/floor_window"
    "$build/bench/startup/empty_window" xcalc galculator "$build/factors_window/bidquill-factors"
    "$build/bench/startup/factors_floor_window")
arguments=("" "" "" "" "" "$work/factors/setting.dat" "$work/factors/setting.dat")
languages=(C.UTF-8 C.UTF-8 C.UTF-8 C.UTF-8 C.UTF-8 C.UTF-8 C.UTF-8)
# The two windows and their floors again, in German.
for i in 0 1 5 6; do
    names+=("${names[$i]}_de")
    dirs+=("${dirs[$i]}")
    commands+=("${commands[$i]}")
    arguments+=("${arguments[$i]}")
    languages+=(de_DE.UTF-8)
done
for extra in ${STARTUP_EXTRA:-}; do
    names+=("${extra%%=*}")
    dirs+=("$work/bidquill")
    commands+=("${extra#*=}")
    arguments+=("")
    languages+=(C.UTF-8)
done

run() { # index round
    local line
    if ! line=$(cd "${dirs[$1]}" && LANG=${languages[$1]} "$probe" -s "$settle_ms" "${commands[$1]}" \
        ${arguments[$1]:+"${arguments[$1]}"} 2>>"$work/stderr"); then
        echo "startup_bench.sh: ${names[$1]} failed in round $2:" >&2
        tail -n 5 "$work/stderr" >&2
        exit 1
    fi
    echo "$2 ${names[$1]} $line" >>"$work/runs"
}

echo "Start-up: $rounds rounds on display $display, memory read ${settle_ms} ms after the first paint"
# One round first that is not counted, so that no program pays alone for cold caches.
for i in "${!names[@]}"; do
    run "$i" warm-up
done
: >"$work/runs"
count=${#names[@]}
for round in $(seq 1 "$rounds"); do
    for step in $(seq 0 $((count - 1))); do
        run $(((round + step) % count)) "$round"
    done
done

python3 - "$work/runs" <<'EOF'
import statistics, sys

runs = {}
for line in open(sys.argv[1]):
    round_, name, *fields = line.split()
    values = dict(field.split("=") for field in fields)
    runs.setdefault(name, {})[int(round_)] = {
        "map": float(values["map_ms"]), "paint": float(values["paint_ms"]),
        "rss": float(values["rss_kib"]) / 1024, "cpu": float(values["cpu_ms"])}

def spread(values):
    q1, median, q3 = statistics.quantiles(values, n=4, method="inclusive")
    return f"{median:8.1f}  [{q1:7.1f} {q3:7.1f}]  {min(values):7.1f} {max(values):7.1f}"

names = ("bidquill", "floor", "empty_qt", "xcalc", "galculator")
pairs = (("bidquill", "floor"), ("factors", "factors_floor"), ("bidquill_de", "floor_de"),
         ("factors_de", "factors_floor_de"))
paired_names = tuple(name for pair in pairs[1:] for name in pair)
others = tuple(name for name in runs if name not in names + paired_names)
names += others + paired_names
print("\nmedian  [quartiles]  min max, over", len(runs["bidquill"]), "rounds")
for key, title in (("map", "exec to window mapped, ms"), ("paint", "exec to first paint, ms"),
                   ("rss", "resident memory once shown, MiB"),
                   ("cpu", "processor time up to the first paint, ms (all threads)")):
    print(f"\n{title}")
    for name in names:
        print(f"  {name:<14} {spread([run[key] for run in runs[name].values()])}")

# The budgets, for each window against its floor: the window mapped and painted at most 1.05
# times the floor's time (the program aims at 1.03; the rest is this machine's noise between
# runs), its memory at most 1.10 times.
budgets = {"map": 1.05, "paint": 1.05, "rss": 1.10}
missed = []
for name, floor_name in pairs:
    print(f"\n{name} / {floor_name}: ratio of the medians; per-round ratios median [quartiles]; "
          "budget")
    floor, program = runs[floor_name], runs[name]
    for key, title in (("map", "window mapped"), ("paint", "first paint"), ("rss", "memory"),
                       ("cpu", "processor time")):
        ratio = statistics.median(r[key] for r in program.values()) / \
            statistics.median(r[key] for r in floor.values())
        paired = [program[n][key] / floor[n][key] for n in program if n in floor]
        q1, median, q3 = statistics.quantiles(paired, n=4, method="inclusive")
        if key not in budgets:
            verdict = "(no budget; shows the program's own work with less noise)"
        elif ratio <= budgets[key]:
            verdict = f"{budgets[key]:.2f}: within budget"
        else:
            verdict = f"{budgets[key]:.2f}: MISSES budget"
            missed.append(f"{name} {title}")
        print(f"  {title:<14}{ratio:6.3f}   {median:6.3f} [{q1:.3f} {q3:.3f}]   {verdict}")
print("\nother / floor, ratio of the medians:")
floor = runs["floor"]
for name in names[2:5] + others:
    cells = "  ".join(
        f"{key} {statistics.median(r[key] for r in runs[name].values()) / statistics.median(r[key] for r in floor.values()):.3f}"
        for key in ("map", "paint", "rss", "cpu"))
    print(f"  {name:<14} {cells}")
if missed:
    print("\nover budget:", ", ".join(missed))
    sys.exit(1)
EOF
