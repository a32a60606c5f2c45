#!/usr/bin/env bash
# The licences in the Windows zip: each of Bidquill's programs (the calculator, the factors
# window, the command) is there and named in the third-party notices as Bidquill's own; every
# DLL it carries is named in them with the package it comes from and that package's copyright
# file; the licence texts the notices refer to are there (LGPL-3.0, GPL-3.0, the GCC Runtime
# Library Exception); the notices of the code built into Qt and of winpthreads are there; the
# Qt notice names the Qt version of the DLLs, its licence, its Corresponding Source and
# FreeType's credit.
# Usage: licences_check.sh ZIP
set -euo pipefail
zip=$(realpath "$1")
scratch=$(mktemp -d "${TMPDIR:-/tmp}/bidquill-licences-XXXXXX")
trap 'rm -rf "$scratch"' EXIT
(cd "$scratch" && unzip -q "$zip")
folder=$(find "$scratch" -mindepth 1 -maxdepth 1 -type d -name 'bidquill-*' -print -quit)
cd "$folder"
failures=0
check() {
    local what=$1
    shift
    if "$@"; then echo "ok: $what"; else echo "FAILED: $what"; failures=$((failures + 1)); fi
}
# grep reads all of it: with pipefail, an early exit would fail tr.
has() { tr -d '\r' <"$1" | grep -- "$2" >/dev/null; }
notices=licenses/THIRD-PARTY-NOTICES.txt

check "Bidquill's own licence" has LICENSE.txt "Permission is hereby granted"
for program in bidquill.exe bidquill-factors.exe bidquill-settings.exe; do
    check "$program is there, named in the notices as Bidquill's own" \
        sh -c 'test -f "$1" && tr -d "\r" <"$2" | grep -qx -- "- $1"' _ "$program" "$notices"
done
check "the LGPL-3.0 text" has licenses/LGPL-3.0.txt "GNU LESSER GENERAL PUBLIC LICENSE"
check "the LGPL-3.0 text is version 3" has licenses/LGPL-3.0.txt "Version 3, 29 June 2007"
check "the GPL-3.0 text" has licenses/GPL-3.0.txt "GNU GENERAL PUBLIC LICENSE"
check "the GPL-3.0 text is version 3" has licenses/GPL-3.0.txt "Version 3, 29 June 2007"
check "the GCC Runtime Library Exception, whole" \
    sh -c 'tr -d "\r" <"$1" | grep -q "^GCC RUNTIME LIBRARY EXCEPTION$" &&
           tr -d "\r" <"$1" | grep -q "^2. No Weakening of GCC Copyleft.$"' _ licenses/GCC-RUNTIME-LIBRARY-EXCEPTION.txt

while read -r dll; do
    check "$dll is named in the notices with its package" \
        sh -c 'tr -d "\r" <"$2" | grep -q "^\* .*\b$1\b.*: [a-z0-9.+-]* .*[0-9]"' _ "$dll" "$notices"
done < <(find . -iname '*.dll' -printf '%f\n' | LC_ALL=C sort)
# The code built into Qt, by its folder in Qt's source; FreeType's licence text; winpthreads'.
for part in src/3rdparty/zlib src/3rdparty/libpng src/3rdparty/pcre2 src/3rdparty/freetype \
            "The FreeType Project LICENSE" src/3rdparty/harfbuzz-ng src/3rdparty/double-conversion \
            src/3rdparty/md4c mingw-w64-libraries/winpthreads "GCC RUNTIME LIBRARY EXCEPTION"; do
    check "the notices cover $part" has "$notices" "$part"
done
# Each package's section is its copyright file in full: Debian's machine-readable ones open
# with a Format line, GCC's with its packaging note.
check "Qt's copyright file in full" has "$notices" "Upstream-Name: qtbase"

version=$(sed -n 's/^set(PACKAGE_VERSION "\([0-9.]*\)")$/\1/p' "${QT_PREFIX:-/nonexistent}"/lib/cmake/Qt6/Qt6ConfigVersion*.cmake 2>/dev/null | head -n1)
qt_notice=licenses/QT-NOTICE.txt
check "the Qt notice names the version of the DLLs (${version:-unknown})" \
    has "$qt_notice" "Qt toolkit, version ${version:-unknown}:"
check "the Qt notice names the licence" has "$qt_notice" "GNU Lesser General Public License, version 3"
check "the Qt notice says where the Corresponding Source is" has "$qt_notice" "qt6-base_.*\.orig\.tar\.xz"
check "FreeType's credit" has "$qt_notice" "Portions of this software are copyright © [0-9-]* The FreeType Project"

[ $failures -eq 0 ]
