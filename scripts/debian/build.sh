#!/usr/bin/env bash
# The binary packages of the source package DSC, into OUT: dpkg-source unpacks it into a
# scratch folder, dpkg-buildpackage builds there, and the .debs, the .buildinfo and the
# .changes are copied out. The build takes SOURCE_DATE_EPOCH from debian/changelog and maps
# its folder out of what it compiles (dpkg-buildflags' fixfilepath), so that any folder, any
# machine with the same packages, gives the same bytes (clean-build.sh, reprotest.sh).
# JOBS: the parallel jobs (2 by default). Prints the main .deb's path.
# Usage: build.sh DSC OUT
set -euo pipefail
dsc=$(realpath "$1")
out=$(realpath -m "$2")
say() { echo "build.sh: $*" >&2; }

work=$(mktemp -d "${TMPDIR:-/tmp}/bidquill-deb-XXXXXX")
trap 'rm -rf "$work"' EXIT
dpkg-source --no-check --extract "$dsc" "$work/src" >/dev/null
# What the caller's environment may hold that changes the build: the time is the changelog's,
# the flags dpkg-buildflags' own, the messages in English.
unset SOURCE_DATE_EPOCH DEB_BUILD_MAINT_OPTIONS DEB_CFLAGS_APPEND DEB_CXXFLAGS_APPEND \
    DEB_CPPFLAGS_APPEND DEB_LDFLAGS_APPEND CFLAGS CXXFLAGS CPPFLAGS LDFLAGS \
    CMAKE_CXX_COMPILER_LAUNCHER CMAKE_C_COMPILER_LAUNCHER CMAKE_BUILD_PARALLEL_LEVEL \
    CTEST_PARALLEL_LEVEL CCACHE_BASEDIR
export LC_ALL=C.UTF-8 DEB_BUILD_OPTIONS="parallel=${JOBS:-2}${DEB_BUILD_OPTIONS:+ $DEB_BUILD_OPTIONS}"
(cd "$work/src" && dpkg-buildpackage --build=binary --no-sign) >"$work/build.log" 2>&1 ||
    { tail -n 60 "$work/build.log" >&2; say "dpkg-buildpackage failed"; exit 1; }
mkdir -p "$out"
version=$(dpkg-parsechangelog -l "$work/src/debian/changelog" -S Version)
arch=$(dpkg-architecture -q DEB_HOST_ARCH)
cp "$work"/*.deb "$work"/*.buildinfo "$work"/*.changes "$out/"
cp "$work/build.log" "$out/bidquill_${version}_$arch.build"
echo "$out/bidquill_${version}_$arch.deb"
