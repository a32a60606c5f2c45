# Sourced by the scripts that run Windows programs under Wine: a fresh Wine prefix of their own.
#   wine_prefix DIR      makes a prefix in DIR/prefix, exported as WINEPREFIX, and ready: made
#                        once, without a display, and its server gone idle, so that programs
#                        started next (also in parallel) never race to create it
#   wine_prefix_stop     ends the prefix's Wine processes (for an exit trap)
# Wine's own messages are off (WINEDEBUG), and so are the Mono and Gecko installer prompts and
# the menu entries Wine would write into the host's desktop (WINEDLLOVERRIDES).

wine_prefix() {
    mkdir -p "$1"
    export WINEPREFIX=$1/prefix
    export WINEDEBUG=-all
    export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d${WINEDLLOVERRIDES:+;$WINEDLLOVERRIDES}"
    env -u DISPLAY wineboot -i >/dev/null 2>&1
    wineserver -w
}

wine_prefix_stop() {
    wineserver -k 2>/dev/null || true
}
