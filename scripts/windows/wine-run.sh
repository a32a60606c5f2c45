#!/usr/bin/env bash
# Runs one Windows program under Wine in the prefix WINEPREFIX names (wine-test.sh makes a
# fresh one per run), with the MinGW run-time DLLs and, when BIDQUILL_QT_PREFIX is set, the
# Qt DLLs and plugins of that prefix on the program's search path. Programs that show
# windows on a display must run one at a time (the tests that do are RUN_SERIAL).
# Wine hands variables to Windows programs under their own name only when spelled WINE...:
# each QT_... variable is passed on as WINEQT_...
# Usage: wine-run.sh PROGRAM.exe [ARGUMENT...]
set -euo pipefail
if [ -z "${WINEPREFIX:-}" ]; then
    echo "wine-run.sh: WINEPREFIX is not set; scripts/windows/wine-test.sh makes a fresh prefix" >&2
    exit 1
fi
winpath() { printf 'Z:%s' "${1//\//\\}"; }

compiler=x86_64-w64-mingw32-g++-posix
search=("$(winpath "$(dirname "$($compiler -print-libgcc-file-name)")")"
        "$(winpath "$(dirname "$(realpath "$($compiler -print-file-name=libwinpthread-1.dll)")")")")
if [ -n "${BIDQUILL_QT_PREFIX:-}" ]; then
    search=("$(winpath "$BIDQUILL_QT_PREFIX/bin")" "${search[@]}")
    export WINEQT_PLUGIN_PATH
    WINEQT_PLUGIN_PATH=$(winpath "$BIDQUILL_QT_PREFIX/plugins")
fi
WINEPATH=$(IFS=';'; echo "${search[*]}")
export WINEPATH
while IFS='=' read -r name _; do
    case $name in QT_*) export "WINE$name=${!name}" ;; esac
done < <(env)
# Wine gives a console program no console window, and Qt then sends its log and Qt Test's
# report to the debugger; this keeps them on the program's own output.
export WINEQT_FORCE_STDERR_LOGGING=1
export WINEDEBUG=${WINEDEBUG:--all}

# Wine's client sometimes loses its connection to the prefix's server at start-up while other
# programs come and go ("wine client error:0: recvmsg: Connection reset by peer"), before the
# program runs. That is Wine's fault, not the program's: the run is made once more, and only
# then. Wine's messages are kept for that check and passed on as they come.
log=$(mktemp "${TMPDIR:-/tmp}/bidquill-wine-run-XXXXXX")
trap 'rm -f "$log"' EXIT
run_wine() {
    local status=0 attempt
    for attempt in 1 2; do
        status=0
        wine "$@" 2> >(tee "$log" >&2) || status=$?
        wait $! 2>/dev/null || true # tee, done with the messages
        if [ $status -eq 0 ] || [ $attempt -eq 2 ] || ! grep -q '^wine client error:' "$log"; then
            break
        fi
        echo "wine-run.sh: Wine lost its server; the program is run again" >&2
    done
    return $status
}

status=0
run_wine "$@" || status=$?
# With a display, the session (its desktop process among them) is bound to that display: it
# must end before the display does, so a program with windows waits for it.
[ -z "${DISPLAY:-}" ] || wineserver -w
exit $status
