# shellcheck shell=bash
# Sourced by the Windows checks. Wine takes the user's language from the C library's locale
# (LANG), which must exist on the machine: made here in a folder of the check's own from the
# locales package's sources, whatever the machine has generated.
#   private_locale DIR NAME   makes the locale NAME (de_DE.UTF-8) in DIR and exports LOCPATH
private_locale() {
    local source=${2%%.*} charset=${2#*.}
    mkdir -p "$1"
    if ! localedef -i "$source" -f "$charset" "$1/$2" >/dev/null 2>&1; then
        echo "FAILED: localedef could not make $2 (package locales)" >&2
        return 1
    fi
    export LOCPATH=$1
}
