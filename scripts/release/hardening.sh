#!/usr/bin/env bash
# hardening-check (devscripts) on every ELF program and library under FOLDER (an unpacked
# .deb): PIE, stack protector, _FORTIFY_SOURCE, relro and BIND_NOW. Prints its report of
# each; fails when any lacks one.
# Control-flow protection (-fcf-protection) is not among dpkg-buildflags' defaults on Debian 12:
# not required.
# Usage: hardening.sh FOLDER
set -euo pipefail
folder=$1
command -v hardening-check >/dev/null || { echo "hardening.sh: hardening-check (devscripts) is missing" >&2; exit 1; }
status=0
count=0
while IFS= read -r -d '' file; do
    [ "$(head -c 4 "$file" | od -An -c | tr -d ' ')" = '177ELF' ] || continue
    count=$((count + 1))
    hardening-check --nocfprotection "$file" || status=1
done < <(find "$folder" -type f -print0 | LC_ALL=C sort -z)
[ $count -gt 0 ] || { echo "hardening.sh: no ELF file under $folder" >&2; exit 1; }
exit $status
