#!/usr/bin/env bash
# Start-up, counted: the instructions each window executes from exec to its first paint,
# beside its floor's, with valgrind's callgrind (user-space instructions, the dynamic loader
# included). Unlike the times of startup_bench.sh, the count does not move with the machine's
# load. Every program runs under one private Xvfb with the same clean environment as in
# startup_bench.sh (no session bus, no desktop, C.UTF-8 unless told otherwise), with
# exit_after_first_paint.so preloaded: it ends the program right after its first window's first
# paint, so the count stops there.
#
# Usage: startup_count.sh [-q] BUILD_DIRECTORY [NAME...]
# BUILD_DIRECTORY holds ui/bidquill, factors_window/bidquill-factors,
# bench/startup/{floor_window,factors_floor_window,empty_window,exit_after_first_paint.so} and
# packaging/defaults/setting.dat. NAMEs pick programs (bidquill floor factors factors_floor
# empty_qt, and the same with _de for German); all of them by default.
# -q prints the counts only, without the break-down by shared object.
# STARTUP_COUNT_KEEP=DIR keeps callgrind's files.
# STARTUP_COUNT_BUDGET (default 1.05): the greatest ratio of a window's count to its floor's.
# Exits 1 when a window's count is over that budget, 0 otherwise.
set -euo pipefail

if [ -z "${STARTUP_UNDER_XVFB:-}" ]; then
    here=$(cd "$(dirname "$0")" && pwd)
    STARTUP_UNDER_XVFB=1 exec "$here/../../scripts/with-xvfb.sh" "$0" "$@"
fi

brief=
if [ "${1:-}" = -q ]; then
    brief=1
    shift
fi
if [ $# -lt 1 ]; then
    echo "usage: $0 [-q] BUILD_DIRECTORY [NAME...]" >&2
    exit 2
fi
build=$(cd "$1" && pwd)
shift
budget=${STARTUP_COUNT_BUDGET:-1.05}

hook=$build/bench/startup/exit_after_first_paint.so
for file in "$build/ui/bidquill" "$build/bench/startup/floor_window" \
    "$build/factors_window/bidquill-factors" "$build/bench/startup/factors_floor_window" \
    "$build/bench/startup/empty_window" "$hook" "$build/packaging/defaults/setting.dat"; do
    if [ ! -e "$file" ]; then
        echo "startup_count.sh: $file is missing (make bench-startup builds it)" >&2
        exit 1
    fi
done
# Debian's valgrind is a script that adds /usr/lib/debug to the library path of the program
# it starts, which would count the loader's search there; its valgrind.bin is the launcher.
valgrind=$(command -v valgrind.bin || command -v valgrind || true)
for tool in "${valgrind:-valgrind}" callgrind_annotate python3; do
    if ! command -v "$tool" >/dev/null; then
        echo "startup_count.sh: $tool is missing (make bench-startup installs it)" >&2
        exit 1
    fi
done

work=$(mktemp -d)
finish() {
    if [ -n "${STARTUP_COUNT_KEEP:-}" ]; then
        mkdir -p "$STARTUP_COUNT_KEEP" && cp "$work"/*.out "$STARTUP_COUNT_KEEP/" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap finish EXIT

# As startup_bench.sh: its own home, no session bus, no desktop. The hash seed fixed, so that
# Qt's hash tables are laid out alike in every run and the count repeats exactly.
mkdir -p "$work/home" "$work/runtime" "$work/bidquill" "$work/factors" "$work/other"
chmod 700 "$work/runtime"
cp "$build/packaging/defaults/setting.dat" "$work/bidquill/setting.dat"
cp "$build/packaging/defaults/setting.dat" "$work/factors/setting.dat"
export QT_QPA_PLATFORM=xcb HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" \
    XDG_DATA_HOME="$work/home/.local/share" QT_HASH_SEED=0
unset DBUS_SESSION_BUS_ADDRESS XDG_CURRENT_DESKTOP DESKTOP_SESSION SESSION_MANAGER \
    QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE QT_SCALE_FACTOR GTK_MODULES LANGUAGE LC_ALL \
    LC_MESSAGES LD_PRELOAD
export LANG=C.UTF-8

declare -A dirs commands arguments
dirs=([bidquill]=$work/bidquill [floor]=$work/other [factors]=$work/factors
    [factors_floor]=$work/other [empty_qt]=$work/other)
commands=([bidquill]=$build/ui/bidquill [floor]=$build/bench/startup/floor_window
    [factors]=$build/factors_window/bidquill-factors
    [factors_floor]=$build/bench/startup/factors_floor_window
    [empty_qt]=$build/bench/startup/empty_window)
arguments=([factors]=$work/factors/setting.dat [factors_floor]=$work/factors/setting.dat)

if [ $# -eq 0 ]; then
    set -- bidquill floor factors factors_floor empty_qt bidquill_de floor_de factors_de \
        factors_floor_de
fi
for name in "$@"; do
    base=${name%_de}
    language=C.UTF-8
    [ "$base" = "$name" ] || language=de_DE.UTF-8
    if [ -z "${commands[$base]:-}" ]; then
        echo "startup_count.sh: no program named $name" >&2
        exit 2
    fi
    # valgrind hands its environment on to the program (the preload too, once the launcher
    # itself has loaded it, at no cost to the count).
    if ! (cd "${dirs[$base]}" && LANG=$language LD_PRELOAD=$hook \
        "$valgrind" --tool=callgrind --callgrind-out-file="$work/$name.out" \
        --trace-children=no --log-file="$work/$name.log" \
        "${commands[$base]}" ${arguments[$base]:+"${arguments[$base]}"} \
        >"$work/$name.stdout" 2>&1); then
        echo "startup_count.sh: $name failed:" >&2
        tail -n 5 "$work/$name.stdout" "$work/$name.log" >&2
        exit 1
    fi
    callgrind_annotate --inclusive=no --threshold=100 "$work/$name.out" >"$work/$name.annotated"
done

python3 - "$work" "$budget" "$brief" "$@" <<'PYTHON'
import collections, os, re, sys

work, budget, brief, names = sys.argv[1], float(sys.argv[2]), sys.argv[3], sys.argv[4:]

def total(name):
    for line in open(os.path.join(work, name + ".out")):
        if line.startswith(("summary:", "totals:")):
            return int(line.split()[1])
    raise SystemExit(f"startup_count.sh: no total in {name}'s count")

def by_object(name):
    """Instructions by shared object, from callgrind_annotate's list of functions."""
    objects = collections.Counter()
    pattern = re.compile(r"^\s*([\d,]+)\s+\([\s\d.]+%\)\s+.*\[(.+)\]\s*$")
    for line in open(os.path.join(work, name + ".annotated")):
        match = pattern.match(line)
        if match:
            objects[os.path.basename(match.group(2))] += int(match.group(1).replace(",", ""))
    return objects

counts = {name: total(name) for name in names}
print("Instructions from exec to the first paint (callgrind, millions):")
for name in names:
    print(f"  {name:<18} {counts[name] / 1e6:9.2f}")

pairs = [(window, floor) for window, floor in
         (("bidquill", "floor"), ("factors", "factors_floor"), ("bidquill_de", "floor_de"),
          ("factors_de", "factors_floor_de")) if window in counts and floor in counts]
over = []
for window, floor in pairs:
    ratio = counts[window] / counts[floor]
    verdict = "within budget" if ratio <= budget else "OVER budget"
    if ratio > budget:
        over.append(window)
    print(f"\n{window} / {floor}: {ratio:.3f} (budget {budget:.2f}: {verdict}); "
          f"{(counts[window] - counts[floor]) / 1e6:+.2f} M")
    if brief:
        continue
    mine, theirs = by_object(window), by_object(floor)
    differences = sorted(((mine[o] - theirs[o], o) for o in set(mine) | set(theirs)),
                         key=lambda d: -abs(d[0]))
    print(f"  {'shared object':<34} {'window':>8} {'floor':>8} {'difference':>10}  (millions)")
    for difference, name in differences[:12]:
        if abs(difference) < 20000:
            break
        print(f"  {name:<34} {mine[name] / 1e6:8.2f} {theirs[name] / 1e6:8.2f} "
              f"{difference / 1e6:+10.2f}")
if over:
    print("\nover budget:", ", ".join(over))
    sys.exit(1)
PYTHON
