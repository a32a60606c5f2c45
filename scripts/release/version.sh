#!/usr/bin/env bash
# What a release of the sources in ROOT is, as the lines of a source archive's release-info:
#   version=VERSION              the CMake project's version when COMMIT is the commit tagged
#                                v<that version>; else <version>+git.<abbreviated hash>, which
#                                says that it is not a release
#   commit=HASH                  the commit, in full
#   source_date_epoch=SECONDS    the commit's time, the time of everything built from it
# From git when ROOT is a checkout; from ROOT/release-info in an unpacked source archive.
# Usage: version.sh ROOT [COMMIT]       (COMMIT: HEAD by default)
set -euo pipefail
root=$1
say() { echo "version.sh: $*" >&2; }

# A checkout of its own: not an unpacked archive that happens to lie in another checkout.
toplevel=$(git -C "$root" rev-parse --show-toplevel 2>/dev/null || true)
if [ -z "$toplevel" ] || [ "$(realpath "$toplevel")" != "$(realpath "$root")" ]; then
    [ -z "${2:-}" ] || { say "$root is not a git checkout: no commit $2 to choose"; exit 1; }
    info=$root/release-info
    [ -f "$info" ] || { say "$root is neither a git checkout nor a source archive with release-info"; exit 1; }
    version=$(sed -n 's/^version=//p' "$info")
    commit=$(sed -n 's/^commit=//p' "$info")
    epoch=$(sed -n 's/^source_date_epoch=//p' "$info")
    [[ $version =~ ^[0-9]+(\.[0-9]+)*(\+git\.[0-9a-f]+)?$ && $commit =~ ^[0-9a-f]{40,64}$ &&
        $epoch =~ ^[0-9]+$ ]] || { say "$info is damaged"; exit 1; }
    project=$(sed -n 's/^project(bidquill VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
    [ "${version%%+*}" = "$project" ] ||
        { say "$info says version $version, CMakeLists.txt $project"; exit 1; }
    printf 'version=%s\ncommit=%s\nsource_date_epoch=%s\n' "$version" "$commit" "$epoch"
    exit 0
fi

commit=$(git -C "$root" rev-parse --verify "${2:-HEAD}^{commit}")
project=$(git -C "$root" show "$commit:CMakeLists.txt" | sed -n 's/^project(bidquill VERSION \([0-9.]*\).*/\1/p')
[ -n "$project" ] || { say "no version in CMakeLists.txt of $commit"; exit 1; }
# Only the tag of this version makes a release; a v-tag of another version on the commit is a
# mistake in the release, not something to build.
version=$project+git.$(git -C "$root" rev-parse --short=12 "$commit")
while read -r tag; do
    [ -n "$tag" ] || continue
    if [ "$tag" = "v$project" ]; then
        version=$project
    else
        say "$commit is tagged $tag, but its CMakeLists.txt says version $project"
        exit 1
    fi
done < <(git -C "$root" tag --points-at "$commit" --list 'v[0-9]*')
printf 'version=%s\ncommit=%s\nsource_date_epoch=%s\n' "$version" "$commit" \
    "$(git -C "$root" log -1 --format=%ct "$commit")"
