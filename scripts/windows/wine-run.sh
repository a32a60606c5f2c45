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
if [ -z "${DISPLAY:-}" ]; then
    exec wine "$@"
fi
# With a display, the session (its desktop process among them) is bound to that display: it
# must end before the display does, so a program with windows waits for it.
status=0
wine "$@" || status=$?
wineserver -w
exit $status
