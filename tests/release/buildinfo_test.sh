#!/usr/bin/env bash
# The record of a release's build (scripts/release/buildinfo.py) over a scratch release
# folder: the artefacts' checksums (SHA256SUMS and its signature aside), the architecture,
# SOURCE_DATE_EPOCH, installed packages with their versions (those named, with what they
# depend on; or every one); the same bytes for the same build; and the comparison of two
# records names the artefacts and the packages that differ.
# Usage: buildinfo_test.sh BUILDINFO_PY
set -u
buildinfo=$(realpath "$1")
. "$(dirname "$0")/../packaging/check.sh"
scratch=$(mktemp -d "${TMPDIR:-/tmp}/bidquill-buildinfo-XXXXXX")
trap 'rm -rf "$scratch"' EXIT
export SOURCE_DATE_EPOCH=1700000000 LC_ALL=C.UTF-8
arch=$(dpkg --print-architecture)
release=$scratch/release
mkdir -p "$release/qt6-base-source"
echo archive >"$release/bidquill-2.3.4.tar.xz"
echo source >"$release/qt6-base-source/qt6-base_6.4.2.dsc"
echo sums >"$release/SHA256SUMS"
echo signature >"$release/SHA256SUMS.asc"

check "a record of the build" "$buildinfo" write "$release" 2.3.4 coreutils
record=$release/bidquill_2.3.4_$arch.buildinfo
check "named bidquill_VERSION_ARCH.buildinfo" test -f "$record"
field() { awk -v f="$1:" '$1 == f { on = 1; next } /^[^ ]/ { on = 0 } on { sub(/^ /, ""); print }' "$record"; }
expected=$(cd "$release" && for f in bidquill-2.3.4.tar.xz qt6-base-source/qt6-base_6.4.2.dsc; do
    echo "$(sha256sum <"$f" | cut -d' ' -f1) $(stat -c %s "$f") $f"; done)
check "the artefacts' SHA-256 sums, SHA256SUMS and its signature aside" test "$(field Checksums-Sha256)" = "$expected"
check "the architecture" grep -qx "Build-Architecture: $arch" "$record"
check "SOURCE_DATE_EPOCH" grep -qx ' SOURCE_DATE_EPOCH="1700000000"' "$record"
packages=$(field Installed-Build-Depends | sed 's/,$//')
check "the package named, at its version" \
    grep -qxF "coreutils (= $(dpkg-query -W -f='${Version}' coreutils))" <<<"$packages"
libc=$(dpkg-query -W -f='${Package} (= ${Version})\n' 'libc6' 2>/dev/null | head -n1)
check "what it depends on (${libc:-libc6})" grep -qxF "$libc" <<<"$packages"
check "build-essential's compiler" grep -q '^g++ (= ' <<<"$packages"
cp "$record" "$scratch/first"
"$buildinfo" write "$release" 2.3.4 coreutils >/dev/null
check "the same build gives the same record" cmp -s "$record" "$scratch/first"
"$buildinfo" write "$release" 2.3.4 >/dev/null
installed=$(dpkg-query -W -f='${db:Status-Abbrev}\n' | grep -c '^ii')
check "without packages named, every installed one ($installed)" \
    test "$(field Installed-Build-Depends | wc -l)" -eq "$installed"
cp "$scratch/first" "$record"

# Another build: one artefact and one package differ, a package is missing.
other=$scratch/other.buildinfo
check "the same record agrees with itself" "$buildinfo" compare "$record" "$release"
sed -e "s/^ [0-9a-f]\{64\} \([0-9]*\) bidquill-2.3.4.tar.xz$/ $(printf '0%.0s' {1..64}) \1 bidquill-2.3.4.tar.xz/" \
    -e 's/^ coreutils (= [^)]*)/ coreutils (= 0.1-1)/' -e '/^ libc6 /d' "$record" >"$other"
"$buildinfo" compare "$record" "$other" >"$scratch/compare.txt"
status=$?
cat "$scratch/compare.txt"
check "another build's record differs" test $status -eq 1
check "it names the artefact" grep -q '^  bidquill-2.3.4.tar.xz: [0-9a-f]* / 0*$' "$scratch/compare.txt"
check "and the package whose version differs" grep -q '^  coreutils: .* / 0.1-1$' "$scratch/compare.txt"
check "and the one it lacks" grep -q '^  libc6 ' "$scratch/compare.txt"
check "and not the others" test "$(grep -c '^  ' "$scratch/compare.txt")" -eq 3
summary
