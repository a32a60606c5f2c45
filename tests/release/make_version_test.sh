#!/usr/bin/env bash
# One version for a commit: every configure that make runs for the programs and the Windows
# zip and installer (make build, make run, make windows, the Windows core tests) is given
# version.sh's version, the one make release names the release with: <version>+git.<hash> for
# an untagged commit, <version> for the commit tagged v<version>. Checked with make -n in a
# scratch git repository holding the make files, version.sh and CMakeLists.txt.
# Usage: make_version_test.sh SOURCE_DIR
set -uo pipefail
source_dir=$(realpath "$1")
. "$(dirname "$(realpath "$0")")/../packaging/check.sh"
scratch=$(mktemp -d "${TMPDIR:-/tmp}/bidquill-make-version-XXXXXX")
trap 'rm -rf "$scratch"' EXIT
export HOME=$scratch/home XDG_CACHE_HOME=$scratch/cache GIT_CONFIG_NOSYSTEM=1
mkdir -p "$HOME" "$scratch/repo/scripts/release"
repo=$scratch/repo
cp "$source_dir"/Makefile "$source_dir"/*.mk "$source_dir"/CMakeLists.txt "$repo/"
cp "$source_dir/scripts/release/version.sh" "$repo/scripts/release/"
project=$(sed -n 's/^project(bidquill VERSION \([0-9.]*\).*/\1/p' "$repo/CMakeLists.txt")
git -C "$repo" init -q
git -C "$repo" add -A
git -C "$repo" -c user.name=Test -c user.email=test@bidquill.example commit -qm one

# The versions make -n shows given to cmake's configure, one a line per target.
configured() { # TARGET
    make -n -C "$repo" "$1" 2>/dev/null | grep -E 'cmake --preset ' |
        sed -n 's/.*-DBIDQUILL_VERSION=\([^ ]*\).*/\1/p; t; s/.*/none/p'
}
expect() { # VERSION
    local target got
    for target in configure run windows-build test-windows-core; do
        got=$(configured "$target" | sort -u | tr '\n' ' ')
        check "make $target configures version $1" test "$got" = "$1 "
    done
}
hash=$(git -C "$repo" rev-parse --short=12 HEAD)
expect "$project+git.$hash"
git -C "$repo" tag "v$project"
expect "$project"

summary
