#!/usr/bin/env bash
# make release: the release of the commit checked out, into OUT (dist/ by default):
#   bidquill-VERSION.tar.xz                        the source archive, from git
#   bidquill_VERSION_amd64.deb                     the Debian package
#   bidquill-VERSION-windows-x86_64.zip            the Windows program, unpacked and run
#   bidquill-VERSION-windows-x86_64-setup.exe      the Windows installer
#   qt6-base-source/                               the Corresponding Source of the Qt DLLs in
#                                                  the zip and the installer: Debian's source
#                                                  package, the script that built them
#   bidquill-VERSION-windows-x86_64.spdx.json    the zip's bill of materials (SPDX 2.3)
#   RELEASE-NOTES.md
#   bidquill_VERSION_amd64.buildinfo               the record of the build: the artefacts'
#                                                  checksums, the packages the build used
#   SHA256SUMS, and with SIGN_KEY=<gpg key> SHA256SUMS.asc, its OpenPGP signature
# With BIDQUILL_WINDOWS_CERT and BIDQUILL_WINDOWS_KEY (and BIDQUILL_WINDOWS_TIMESTAMP), the
# Windows programs, the installer and its uninstaller carry Authenticode signatures (pack.sh).
# Everything is built from the source archive, unpacked into a scratch folder, with
# SOURCE_DATE_EPOCH from the commit, so that the artefacts are the archive's and the same
# commit gives the same bytes wherever and whenever it is built (make release-check).
# VERSION is the CMake project's for the commit tagged v<that version>, and
# <version>+git.<hash> for any other, which is not a release (version.sh). Run from an
# unpacked source archive, without git, it releases that archive (its release-info).
# BIDQUILL_BUILD_PACKAGES: the packages the build needs, which the record lists with what
# they depend on (make release gives them; without, every installed package).
# Usage: release.sh [OUT [COMMIT]]      (COMMIT: HEAD by default)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
out=$(realpath -m "${1:-$root/dist}")
say() { echo "release.sh: $*" >&2; }

cd "$root"
info=$("$root/scripts/release/version.sh" "$root" ${2:+"$2"})
version=$(sed -n 's/^version=//p' <<<"$info")
commit=$(sed -n 's/^commit=//p' <<<"$info")
# From a git checkout, that commit whatever happens to the checkout meanwhile; from an unpacked
# source archive, the archive.
checkout=
[ "$(git rev-parse --show-toplevel 2>/dev/null || true)" != "$root" ] || checkout=$commit
if [ -z "${2:-}" ] && [ -n "$checkout" ] && [ -n "$(git status --porcelain --untracked-files=no)" ]; then
    say "uncommitted changes are not part of the release: it is made from $commit"
fi
[ "$version" = "${version%+git.*}" ] || say "$commit is not tagged v${version%+git.*}: $version is not a release"
# The signing keys, asked for before the build rather than after it.
if [ -n "${SIGN_KEY:-}" ] && ! gpg --batch --list-secret-keys "$SIGN_KEY" >/dev/null 2>&1; then
    say "gpg has no secret key $SIGN_KEY to sign the release with"
    exit 1
fi
# Authenticode (scripts/windows/authenticode.sh, through pack.sh): the certificate and key as
# absolute names, for the build in the scratch folder.
if [ -n "${BIDQUILL_WINDOWS_CERT:-}${BIDQUILL_WINDOWS_KEY:-}" ]; then
    "$root/scripts/windows/authenticode.sh" check
    export BIDQUILL_WINDOWS_CERT BIDQUILL_WINDOWS_KEY
    BIDQUILL_WINDOWS_CERT=$(realpath "$BIDQUILL_WINDOWS_CERT")
    BIDQUILL_WINDOWS_KEY=$(realpath "$BIDQUILL_WINDOWS_KEY")
fi
export SOURCE_DATE_EPOCH
SOURCE_DATE_EPOCH=$(sed -n 's/^source_date_epoch=//p' <<<"$info")
export TZ=UTC LC_ALL=C.UTF-8
# The Qt for Windows archive beside this repository, for the build from the scratch folder.
export BIDQUILL_QT_MINGW_ARCHIVE=${BIDQUILL_QT_MINGW_ARCHIVE:-$(realpath -m "$root/../shared/toolchains")/qt6-$(
    dpkg-query -W -f='${Version}' qt6-base-dev | sed 's/^[0-9]*://; s/[+~-].*//')-mingw-w64-x86_64.tar.xz}

work=$(mktemp -d "${TMPDIR:-/tmp}/bidquill-release-XXXXXX")
# The deb-src entry build-qt.sh adds to fetch Qt's source is taken out again when it was not
# there before (apt's lists forget it at the next update).
deb_src_entries=()
for entry in /etc/apt/sources.list.d/bidquill-deb-src.sources /etc/apt/sources.list.d/bidquill-deb-src.list; do
    [ -e "$entry" ] || deb_src_entries+=("$entry")
done
cleanup() {
    rm -rf "$work"
    for entry in "${deb_src_entries[@]}"; do
        [ ! -e "$entry" ] || { rm -f "$entry" && say "removed $entry, which fetching Qt's source added"; }
    done
}
trap cleanup EXIT
rm -rf "$out"
mkdir -p "$out"

# The source archive (source-archive.sh), from which everything else is built.
name=bidquill-$version
"$root/scripts/release/source-archive.sh" "$root" "$out" $checkout >/dev/null
tar -xJf "$out/$name.tar.xz" -C "$work"
src=$work/$name
say "$out/$name.tar.xz"

# Paths of the scratch folder are kept out of what is built.
flags="-ffile-prefix-map=$work=/usr/src"

# The Debian package: the source archive's source package (scripts/debian/source.sh) built by
# dpkg-buildpackage (build.sh), with dpkg-buildflags' hardening and SOURCE_DATE_EPOCH from its
# changelog, the commit's time; the same bytes as the clean build's (make deb-clean).
dsc=$("$src/scripts/debian/source.sh" "$src" "$work/debian-source")
deb=$(JOBS=${JOBS:-2} "$src/scripts/debian/build.sh" "$dsc" "$work/debian")
dpkg-deb -x "$deb" "$work/deb-root"
"$src/scripts/release/hardening.sh" "$work/deb-root" >"$work/hardening.log" ||
    { cat "$work/hardening.log" >&2; say "the .deb's programs are not hardened"; exit 1; }
cp "$deb" "$out/"
say "$out/$(basename "$deb")"

# The Corresponding Source of the Qt DLLs, with the script that built them; its
# debian/copyright is the one the Windows files quote.
env -u BIDQUILL_QT_MINGW_PIN -u BIDQUILL_QT_KEYRINGS "$src/scripts/windows/build-qt.sh" --source "$out/qt6-base-source"
cp "$src/scripts/windows/build-qt.sh" "$out/qt6-base-source/"
qt_debian_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
sed "s/@QT_DEBIAN_VERSION@/$qt_debian_version/g" "$src/packaging/windows/QT-BUILDING.txt.in" \
    >"$out/qt6-base-source/BUILDING.txt"
find "$out/qt6-base-source" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
tar -xJf "$out"/qt6-base-source/qt6-base_*.debian.tar.xz -C "$work" debian/copyright
export BIDQUILL_QT_COPYRIGHT=$work/debian/copyright

# The Windows programs, the zip and the installer.
# Only the Qt pinned in qt-mingw.sha256: a cache or archive with its tree hash, else built.
qt=$(env -u BIDQUILL_QT_MINGW_PIN -u BIDQUILL_QT_KEYRINGS "$src/scripts/windows/build-qt.sh" --release)
cmake -S "$src" -B "$work/build-windows" -G Ninja \
    --toolchain "$src/scripts/toolchains/x86_64-w64-mingw32.cmake" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_PREFIX_PATH="$qt" -DQT_HOST_PATH=/usr -DBIDQUILL_BUILD_TESTS=OFF \
    -DBIDQUILL_BUILD_BENCH=OFF -DCMAKE_CXX_FLAGS="$flags" >/dev/null
cmake --build "$work/build-windows" -j"${JOBS:-2}" --target windows_programs >/dev/null
"$src/scripts/windows/pack.sh" "$work/build-windows" "$qt" "$out"

# The zip's bill of materials, from the zip and its notices.
zip=$out/bidquill-$version-windows-x86_64.zip
python3 "$src/scripts/windows/sbom.py" "$zip" "${zip%.zip}.spdx.json"

# The release notes: this release's entry of CHANGELOG.md and what each file is; a build of
# another commit says that it is not a release.
project_version=${version%+git.*}
{
    echo "# Bidquill $version"
    if [ "$version" != "$project_version" ]; then
        echo
        echo "This is not a release: a build of commit $commit, which is not tagged" \
            "v$project_version. The notes below are those of $project_version."
    fi
    "$src/scripts/release/changelog.sh" notes "$src/CHANGELOG.md" "$project_version" | tail -n +2
    echo
    sed "s/@VERSION@/$version/g" "$src/packaging/release-files.md.in" |
        if [ -n "${SIGN_KEY:-}" ]; then cat; else grep -v '^| `SHA256SUMS\.asc`'; fi
} >"$out/RELEASE-NOTES.md"

# The record of the build, then the sums of everything, then their signature.
python3 "$src/scripts/release/buildinfo.py" write "$out" "$version" ${BIDQUILL_BUILD_PACKAGES:-} >/dev/null
(cd "$out" && find . -type f ! -name SHA256SUMS -printf '%P\n' | LC_ALL=C sort |
    xargs sha256sum >SHA256SUMS)
if [ -n "${SIGN_KEY:-}" ]; then
    "$src/scripts/release/sign.sh" "$out" "$SIGN_KEY" >/dev/null
fi
say "release $version of $commit in $out:"
(cd "$out" && find . -type f -printf '%P %s\n' | LC_ALL=C sort) >&2
