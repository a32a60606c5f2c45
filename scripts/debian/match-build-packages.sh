#!/usr/bin/env bash
# Brings this machine's build packages to the versions a record of a build (.buildinfo,
# its Installed-Build-Depends) lists: those installed in another version, or not at all, are
# installed in the record's version from Debian's archive (install-deps.sh). Used after a
# clean build, whose record lists the archive's versions of the day, so that the ordinary
# build made next is made with the same packages. A package this machine has in a newer
# version than the record's is not taken back; it is named. Prints the packages changed, one
# a line, nothing when there were none.
# Usage: match-build-packages.sh BUILDINFO
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
buildinfo=$1
say() { echo "match-build-packages.sh: $*" >&2; }

wanted=()
while read -r name version; do
    have=$(dpkg-query -W -f='${db:Status-Status} ${Version}' "$name" 2>/dev/null || true)
    if [ "${have%% *}" = installed ]; then
        have=${have#* }
        [ "$have" != "$version" ] || continue
        if dpkg --compare-versions "$have" gt "$version"; then
            say "$name is newer here ($have) than in $buildinfo ($version); left as it is"
            continue
        fi
    fi
    wanted+=("$name=$version")
done < <(awk '/^Installed-Build-Depends:/ { on = 1; next } /^[^ ]/ { on = 0 } on' "$buildinfo" |
         sed -n 's/^ *\([^ ]*\) (= \([^)]*\)),\{0,1\}$/\1 \2/p')
[ ${#wanted[@]} -gt 0 ] || exit 0
"$here/install-deps.sh" "${wanted[@]}" >&2
printf '%s\n' "${wanted[@]}"
