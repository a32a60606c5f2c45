#!/usr/bin/env bash
# hardening-check (devscripts) on every ELF program and library under FOLDER (an unpacked
# .deb): PIE, stack protector, _FORTIFY_SOURCE, relro and BIND_NOW. Prints its report of
# each; fails when any lacks one.
# Control-flow protection (-fcf-protection) is not among dpkg-buildflags' defaults on Debian 12:
# not required. "Fortify Source functions: no, only unprotected functions found" is
# hardening-check's known false positive (lintian's hardening-no-fortify-functions, for
# information only): a program built with _FORTIFY_SOURCE whose every checked call has a size
# the compiler proves right calls the plain functions. It is reported, not failed; that the
# flags carry _FORTIFY_SOURCE is tests/release/hardening_test.sh's part.
# Usage: hardening.sh FOLDER
set -euo pipefail
folder=$1
command -v hardening-check >/dev/null || { echo "hardening.sh: hardening-check (devscripts) is missing" >&2; exit 1; }
status=0
count=0
while IFS= read -r -d '' file; do
    [ "$(head -c 4 "$file" | od -An -c | tr -d ' ')" = '177ELF' ] || continue
    count=$((count + 1))
    report=$(hardening-check --nocfprotection "$file") && { echo "$report"; continue; }
    echo "$report"
    # Failed: by anything but the fortify line's false positive?
    fortify=' Fortify Source functions: no, only unprotected functions found!'
    if ! grep -qxF "$fortify" <<<"$report" ||
        grep -vxF "$fortify" <<<"$report" | grep -v '(ignored)$' | grep -q ': no'; then
        status=1
    else
        echo "hardening.sh: $file calls no fortified function (every call's size proved right)"
    fi
done < <(find "$folder" -type f -print0 | LC_ALL=C sort -z)
[ $count -gt 0 ] || { echo "hardening.sh: no ELF file under $folder" >&2; exit 1; }
exit $status
