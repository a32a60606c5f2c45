# shellcheck shell=bash
# Sourced (by bash) by the wrappers that run a command in a private session of their own:
# scripts/with-xvfb.sh (an X server and a session bus), scripts/with-weston.sh (a Wayland
# compositor and a session bus) and tests/ui/with-window-manager.sh (a window manager on the
# X display). The pieces they share; messages name the wrapper.
#
#   session_require TOOL...   every tool on PATH, or says which is missing and exits 1
#   session_begin             makes $session_work, a scratch folder; at exit the processes
#                             given to session_started are ended, newest first, and waited
#                             for, and the folder is removed
#   session_started PID       a process to end at exit
#   session_wait WHAT PID LOG COMMAND...
#                             calls COMMAND until it succeeds, up to ten seconds; when PID
#                             ends first or the time passes, says that WHAT did not start,
#                             with LOG, and exits 1
#   session_first_line WHAT PID FILE LOG
#                             waits as session_wait for a whole first line in FILE (a
#                             process's answer on a descriptor), and prints it
#   session_runtime_directory makes $session_work/runtime, a runtime directory as a desktop
#                             session provides (mode 0700), as XDG_RUNTIME_DIR
#   session_bus               starts a private D-Bus session bus in XDG_RUNTIME_DIR and
#                             exports its DBUS_SESSION_BUS_ADDRESS; unsets AT_SPI_BUS_ADDRESS,
#                             which would lead to the caller's accessibility bus

session_name=${0##*/}
session_work=
session_pids=()

session_require() {
    local tool
    for tool in "$@"; do
        if ! command -v "$tool" >/dev/null; then
            echo "$session_name: $tool is missing (make test-deps installs it)" >&2
            exit 1
        fi
    done
}

session_end() {
    local pid
    for pid in "${session_pids[@]}"; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    if [ -n "$session_work" ]; then
        rm -rf "$session_work"
    fi
}

session_begin() {
    session_work=$(mktemp -d)
    trap session_end EXIT
}

session_started() {
    session_pids=("$1" "${session_pids[@]}")
}

session_wait() {
    local what=$1 pid=$2 log=$3
    shift 3
    for _ in $(seq 200); do
        if "$@"; then
            return 0
        fi
        if ! kill -0 "$pid" 2>/dev/null; then
            break
        fi
        sleep 0.05
    done
    # Once more: it may have come up just as it was given up on.
    if "$@"; then
        return 0
    fi
    echo "$session_name: $what did not start:" >&2
    cat "$log" >&2 2>/dev/null || true
    exit 1
}

# Whether FILE ends in a line break: a whole line written.
session_has_line() {
    [ "$(tail -c1 "$1" 2>/dev/null | od -An -c | tr -d ' ')" = '\n' ]
}

session_first_line() {
    session_wait "$1" "$2" "$4" session_has_line "$3"
    head -n1 "$3"
}

session_runtime_directory() {
    mkdir -m 0700 "$session_work/runtime"
    export XDG_RUNTIME_DIR="$session_work/runtime"
}

session_bus() {
    dbus-daemon --session --nofork --nopidfile --address="unix:path=$XDG_RUNTIME_DIR/bus" \
        --print-address=4 4>"$session_work/bus" 2>"$session_work/bus.log" &
    session_started $!
    DBUS_SESSION_BUS_ADDRESS=$(session_first_line dbus-daemon $! "$session_work/bus" \
        "$session_work/bus.log")
    export DBUS_SESSION_BUS_ADDRESS
    unset AT_SPI_BUS_ADDRESS
}
