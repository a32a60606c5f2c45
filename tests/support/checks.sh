# Sourced by the shell checks: `pass WHAT` and `fail WHAT` report one check and count the
# failures; `within SECONDS COMMAND...` calls the command until it succeeds or the time limit
# passes (then returns 1); `checks_passed` returns whether every check passed.
failures=0
pass() { echo "ok: $*"; }
fail() { echo "FAILED: $*"; failures=$((failures + 1)); }
within() {
    local limit=$1
    shift
    local deadline=$((SECONDS + limit))
    until "$@"; do
        [ $SECONDS -lt $deadline ] || return 1
        sleep 0.05
    done
}
checks_passed() { [ "$failures" -eq 0 ]; }
