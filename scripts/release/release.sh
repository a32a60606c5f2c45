#!/usr/bin/env bash
# make release: the release of the commit checked out, into OUT (dist/ by default):
#   bidquill-VERSION.tar.xz                        the source archive, from git
#   bidquill_VERSION_amd64.deb                     the Debian package
#   bidquill-VERSION-windows-x86_64.zip            the Windows program, unpacked and run
#   bidquill-VERSION-windows-x86_64-setup.exe      the Windows installer
#   qt6-base-source/                               the Corresponding Source of the Qt DLLs in
#                                                  the zip and the installer: Debian's source
#                                                  package, the script that built them
#   RELEASE-NOTES.md, SHA256SUMS
# Everything is built from the source archive, unpacked into a scratch folder, with
# SOURCE_DATE_EPOCH from the commit, so that the artefacts are the archive's and the same
# commit gives the same bytes wherever and whenever it is built (make release-check).
# The version is the CMake project's.
# Usage: release.sh [OUT [COMMIT]]      (COMMIT: HEAD by default)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
out=$(realpath -m "${1:-$root/dist}")
say() { echo "release.sh: $*" >&2; }

cd "$root"
commit=$(git rev-parse --verify "${2:-HEAD}^{commit}")
if [ -z "${2:-}" ] && [ -n "$(git status --porcelain --untracked-files=no)" ]; then
    say "uncommitted changes are not part of the release: it is made from $commit"
fi
version=$(git show "$commit:CMakeLists.txt" | sed -n 's/^project(bidquill VERSION \([0-9.]*\).*/\1/p')
[ -n "$version" ] || { say "no version in CMakeLists.txt"; exit 1; }
export SOURCE_DATE_EPOCH
SOURCE_DATE_EPOCH=$(git log -1 --format=%ct "$commit")
export TZ=UTC LC_ALL=C.UTF-8
# The Qt for Windows archive beside this repository, for the build from the scratch folder.
export BIDQUILL_QT_MINGW_ARCHIVE=${BIDQUILL_QT_MINGW_ARCHIVE:-$(realpath -m "$root/../shared/toolchains")/qt6-$(
    dpkg-query -W -f='${Version}' qt6-base-dev | sed 's/^[0-9]*://; s/[+~-].*//')-mingw-w64-x86_64.tar.xz}

work=$(mktemp -d "${TMPDIR:-/tmp}/bidquill-release-XXXXXX")
trap 'rm -rf "$work"' EXIT
rm -rf "$out"
mkdir -p "$out"

# The source archive: git's tar (entries in git's order, the commit's time, owner root),
# compressed single-threaded, which gives the same bytes every time.
name=bidquill-$version
git archive --format=tar --prefix="$name/" "$commit" >"$work/$name.tar"
xz -9 -T1 -c "$work/$name.tar" >"$out/$name.tar.xz"
tar -xf "$work/$name.tar" -C "$work"
src=$work/$name
say "$out/$name.tar.xz"

# Paths of the scratch folder are kept out of what is built.
flags="-ffile-prefix-map=$work=/usr/src"

# The Debian package.
cmake -S "$src" -B "$work/build-deb" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DBIDQUILL_BUILD_TESTS=OFF -DBIDQUILL_BUILD_BENCH=OFF -DCMAKE_CXX_FLAGS="$flags" >/dev/null
cmake --build "$work/build-deb" -j"${JOBS:-2}" >/dev/null
(cd "$work/build-deb" && cpack -G DEB >/dev/null)
deb=$(find "$work/build-deb" -maxdepth 1 -name 'bidquill_*.deb' -print -quit)
# Packed again by dpkg-deb: entries sorted, times no later than SOURCE_DATE_EPOCH, owner root.
# Modes as Debian has them, whatever the umask of the build: folders and programs 755, other
# files 644.
dpkg-deb -R "$deb" "$work/deb-root"
find "$work/deb-root" -type d -exec chmod 755 {} +
find "$work/deb-root" -type f -perm /111 -exec chmod 755 {} +
find "$work/deb-root" -type f ! -perm /111 -exec chmod 644 {} +
find "$work/deb-root" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
dpkg-deb --root-owner-group -Zxz -z9 -b "$work/deb-root" "$out/$(basename "$deb")" >/dev/null
say "$out/$(basename "$deb")"

# The Corresponding Source of the Qt DLLs, with the script that built them; its
# debian/copyright is the one the Windows files quote.
env -u BIDQUILL_QT_MINGW_PIN "$src/scripts/windows/build-qt.sh" --source "$out/qt6-base-source"
cp "$src/scripts/windows/build-qt.sh" "$out/qt6-base-source/"
qt_debian_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
sed "s/@QT_DEBIAN_VERSION@/$qt_debian_version/g" "$src/packaging/windows/QT-BUILDING.txt.in" \
    >"$out/qt6-base-source/BUILDING.txt"
find "$out/qt6-base-source" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
tar -xJf "$out"/qt6-base-source/qt6-base_*.debian.tar.xz -C "$work" debian/copyright
export BIDQUILL_QT_COPYRIGHT=$work/debian/copyright

# The Windows programs, the zip and the installer.
# Only the Qt pinned in qt-mingw.sha256: a cache or archive with its tree hash, else built.
qt=$(env -u BIDQUILL_QT_MINGW_PIN "$src/scripts/windows/build-qt.sh" --release)
cmake -S "$src" -B "$work/build-windows" -G Ninja \
    --toolchain "$src/scripts/toolchains/x86_64-w64-mingw32.cmake" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_PREFIX_PATH="$qt" -DQT_HOST_PATH=/usr -DBIDQUILL_BUILD_TESTS=OFF \
    -DBIDQUILL_BUILD_BENCH=OFF -DCMAKE_CXX_FLAGS="$flags" >/dev/null
cmake --build "$work/build-windows" -j"${JOBS:-2}" --target windows_programs >/dev/null
"$src/scripts/windows/pack.sh" "$work/build-windows" "$qt" "$out"

# The release notes: this release's entry of CHANGELOG.md and what each file is.
{
    echo "# Bidquill $version"
    "$src/scripts/release/changelog.sh" notes "$src/CHANGELOG.md" "$version" | tail -n +2
    echo
    sed "s/@VERSION@/$version/g" "$src/packaging/release-files.md.in"
} >"$out/RELEASE-NOTES.md"

(cd "$out" && find . -type f ! -name SHA256SUMS -printf '%P\n' | LC_ALL=C sort |
    xargs sha256sum >SHA256SUMS)
say "release $version of $commit in $out:"
(cd "$out" && find . -type f -printf '%P %s\n' | LC_ALL=C sort) >&2
