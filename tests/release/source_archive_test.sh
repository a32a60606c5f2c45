#!/usr/bin/env bash
# The source archive (scripts/release/source-archive.sh, version.sh) of a scratch git
# repository: the version says whether the commit is the release (tagged v<version>) or not
# (+git.<hash>); entries have modes 644 and 755, owner root and the commit's time whatever the
# umask; the archive carries release-info, and unpacked, without git, even inside another
# checkout, it makes the same archive again, byte for byte.
# Usage: source_archive_test.sh SCRIPTS_RELEASE_DIR
set -u
scripts=$(realpath "$1")
. "$(dirname "$0")/../packaging/check.sh"
scratch=$(mktemp -d "${TMPDIR:-/tmp}/bidquill-source-archive-XXXXXX")
trap 'rm -rf "$scratch"' EXIT
fails() { ! "$@" 2>/dev/null; }
export GIT_CONFIG_NOSYSTEM=1 HOME=$scratch/home GIT_AUTHOR_NAME=Test GIT_AUTHOR_EMAIL=t@bidquill.example \
    GIT_COMMITTER_NAME=Test GIT_COMMITTER_EMAIL=t@bidquill.example
mkdir "$HOME"
repo=$scratch/repo
archive() { "$scripts/source-archive.sh" "$@" 2>"$scratch/stderr"; }
info() { tar -xOJf "$1" --wildcards '*/release-info'; }

(
    umask 002
    mkdir -p "$repo/scripts/release"
    cd "$repo"
    git init -q
    printf 'cmake_minimum_required(VERSION 3.25)\nproject(bidquill VERSION 2.3.4 LANGUAGES CXX)\n' >CMakeLists.txt
    printf '#!/bin/sh\necho hi\n' >scripts/run.sh
    chmod 775 scripts/run.sh
    cp "$scripts/version.sh" "$scripts/source-archive.sh" scripts/release/
    GIT_COMMITTER_DATE=@1700000000 git add -A && GIT_COMMITTER_DATE=@1700000000 git commit -qm one
    echo more >>CMakeLists.txt
    GIT_COMMITTER_DATE=@1700000100 git commit -qam two
    echo "not committed" >>CMakeLists.txt
)
head=$(git -C "$repo" rev-parse HEAD)
short=$(git -C "$repo" rev-parse --short=12 HEAD)

# An untagged commit: not a release.
out=$scratch/untagged
check "an archive of an untagged commit" archive "$repo" "$out"
tarball=$out/bidquill-2.3.4+git.$short.tar.xz
check "named 2.3.4+git.<hash>" test -f "$tarball"
check "its release-info says so, with the commit and its time" \
    test "$(info "$tarball" 2>/dev/null)" = "$(printf 'version=2.3.4+git.%s\ncommit=%s\nsource_date_epoch=1700000100' "$short" "$head")"
listing=$(tar -tvJf "$tarball" --numeric-owner)
check "files 644 or 755, folders 755" test -z "$(awk '$1 !~ /^(-rw-r--r--|-rwxr-xr-x|drwxr-xr-x)$/' <<<"$listing")"
check "the program 755" grep -q '^-rwxr-xr-x .*/scripts/run.sh$' <<<"$listing"
check "owner root" test -z "$(awk '$2 != "0/0"' <<<"$listing")"
check "the commit's time" test -z "$(tar -tvJf "$tarball" --full-time --utc | awk '$4 " " $5 != "2023-11-14 22:15:00"')"
check "the commit's files, not the uncommitted change" \
    test "$(tar -xOJf "$tarball" --wildcards '*/CMakeLists.txt' | tail -n1)" = more

# Unpacked without git, by a user with another umask, inside another checkout, with a build
# folder and the release folder beside: the same archive again.
unpacked=$repo/bidquill-2.3.4+git.$short
(umask 077 && tar -xJf "$tarball" -C "$repo")
mkdir "$unpacked/build" && touch "$unpacked/build/CMakeCache.txt"
check "the unpacked archive makes an archive of itself" archive "$unpacked" "$unpacked/dist"
check "byte for byte the same" cmp -s "$tarball" "$unpacked/dist/$(basename "$tarball")"
rm "$unpacked/release-info"
check "without git nor release-info it fails" fails archive "$unpacked" "$scratch/none"
echo "version=2.3.5+git.$short" >"$unpacked/release-info"
check "a release-info that is not CMake's version fails" fails "$scripts/version.sh" "$unpacked"
rm -rf "$unpacked"

# The release: the commit tagged v<version>; that tag on an earlier commit releases nothing.
git -C "$repo" tag v2.3.4 HEAD~1
check "the tag on an earlier commit: still +git" grep -qx "version=2.3.4+git.$short" <("$scripts/version.sh" "$repo")
git -C "$repo" tag -d v2.3.4 >/dev/null && git -C "$repo" tag -a -m release v2.3.4
check "the tagged commit is the release" grep -qx "version=2.3.4" <("$scripts/version.sh" "$repo")
check "its archive is bidquill-2.3.4.tar.xz" archive "$repo" "$scratch/release"
check "named for the version" test -f "$scratch/release/bidquill-2.3.4.tar.xz"
check "an earlier commit given by name is not" grep -qx "version=2.3.4+git.$(git -C "$repo" rev-parse --short=12 HEAD~1)" \
    <("$scripts/version.sh" "$repo" HEAD~1)
git -C "$repo" tag v2.4.0
check "a tag of another version on the commit fails" fails "$scripts/version.sh" "$repo"
summary
