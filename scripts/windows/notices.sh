#!/usr/bin/env bash
# The licence texts and notices of what the Windows zip and installer carry besides Bidquill's
# own programs, made from the copyright files of what is actually bundled, so that they follow
# the build:
#   THIRD-PARTY-NOTICES.txt  which programs are Bidquill's own; for each bundled DLL and each of
#                            Qt's translations (qtbase_<language>.qm), the Debian package or source
#                            package it comes from, with its source package and licence, and that
#                            package's copyright file in full (Qt's is
#                            qt6-base's debian/copyright: also zlib, libpng, PCRE2, FreeType,
#                            HarfBuzz, double-conversion, md4c and the rest built into Qt)
#   LGPL-3.0.txt, GPL-3.0.txt                the licence texts (Debian's common-licenses)
#   GCC-RUNTIME-LIBRARY-EXCEPTION.txt        from the copyright file of GCC's run-time DLLs
#   QT-NOTICE.txt            which Qt is used, under which licence, and where its source is
# Usage: notices.sh OUT_DIR QT_PREFIX PROGRAM... -- FILE...
#        (each program by its file name, each bundled DLL or translation by the path it was
#        copied from)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
out=$1
qt=$(realpath "$2")
shift 2
programs=()
while [ $# -gt 0 ] && [ "$1" != -- ]; do
    programs+=("$1")
    shift
done
[ $# -gt 0 ] || { echo "notices.sh: no -- between the programs and the DLLs" >&2; exit 2; }
shift
say() { echo "notices.sh: $*" >&2; }
mkdir -p "$out"

# Qt for Windows is built from the Debian source package of the host's Qt (build-qt.sh checks
# the version); Debian installs that source package's debian/copyright with each of its
# binary packages.
qt_version=$(sed -n 's/^set(PACKAGE_VERSION "\([0-9.]*\)")$/\1/p' "$qt"/lib/cmake/Qt6/Qt6ConfigVersion*.cmake | head -n1)
qt_debian_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
# BIDQUILL_QT_COPYRIGHT: the debian/copyright of the source package itself (make release).
qt_copyright=${BIDQUILL_QT_COPYRIGHT:-/usr/share/doc/libqt6core6/copyright}
[ "${qt_debian_version%%[+~-]*}" = "$qt_version" ] ||
    { say "Qt for Windows is $qt_version, the host's qt6-base $qt_debian_version"; exit 1; }
[ -f "$qt_copyright" ] || { say "$qt_copyright is missing"; exit 1; }

declare -A files_of=() # package -> the bundled files it provides
while read -r dll; do
    dll=$(realpath "$dll")
    if [[ $dll == "$qt"/* ]]; then
        package="qt6-base (source package) $qt_debian_version"
    else
        owner=$(dpkg-query -S "$dll" 2>/dev/null | head -n1) ||
            { say "$dll belongs to no Debian package: its licence is unknown"; exit 1; }
        name=${owner%%:*}
        package="$name $(dpkg-query -W -f='${Version}' "$name")"
    fi
    files_of[$package]+="${files_of[$package]:+, }$(basename "$dll")"
done < <(for dll in "$@"; do echo "$(basename "$dll") $dll"; done | LC_ALL=C sort | cut -d' ' -f2-)

# The source package of a Debian package, and the licence its copyright file gives to all of
# its files: a machine-readable file whose one stanza besides debian/* is "Files: *". Empty
# where the licences are more than one (the copyright file, in full below, tells them).
source_of() {
    case $1 in
        qt6-base*) ;;
        *) dpkg-query -W -f='${source:Package}' "${1%% *}" ;;
    esac
}
licence_of() {
    awk '/^Files: / && !/^Files: *debian\/\*$/ { stanzas++; all = /^Files: *\*$/ }
         all && !licence && /^License: / { licence = $0; sub(/^License: */, "", licence) }
         END { if (stanzas == 1 && licence != "") print licence }' "$(copyright_of "$1")"
}
# Source package and licence, as one package's line in the list names them.
described() {
    local source licence
    source=$(source_of "$1")
    licence=$(licence_of "$1")
    printf '%s%s%s' "$1" "${source:+, source package $source}" "${licence:+, licence: $licence}"
}

# Where the copyright file is, as the notices name it.
copyright_name() {
    case $1 in
        qt6-base*) echo "debian/copyright of the source package" ;;
        *) copyright_of "$1" ;;
    esac
}
copyright_of() {
    case $1 in
        qt6-base*) echo "$qt_copyright" ;;
        *) echo "/usr/share/doc/${1%% *}/copyright" ;;
    esac
}

{
    echo "Third-party software in Bidquill for Windows"
    echo "============================================"
    echo
    echo "Bidquill's own programs are under the MIT licence (LICENSE.txt):"
    printf -- '- %s\n' "${programs[@]}"
    echo
    echo "The DLLs beside them, and Qt's translations in the folder translations, come from the"
    echo "packages below, each followed by its Debian copyright file in full. Licence texts that"
    echo "those files name by reference are in this folder (LGPL-3.0.txt, GPL-3.0.txt,"
    echo "GCC-RUNTIME-LIBRARY-EXCEPTION.txt)."
    echo
    while read -r package; do
        [ -n "$package" ] || continue
        echo "* ${files_of[$package]}: $(described "$package")"
    done < <(printf '%s\n' "${!files_of[@]}" | LC_ALL=C sort)
    while read -r package; do
        [ -n "$package" ] || continue
        file=$(copyright_of "$package")
        [ -f "$file" ] || { say "no copyright file $file for $package"; exit 1; }
        echo
        echo "=============================================================================="
        echo "$(described "$package")"
        echo "Bundled: ${files_of[$package]}"
        echo "Copyright file: $(copyright_name "$package")"
        echo "=============================================================================="
        echo
        cat "$file"
    done < <(printf '%s\n' "${!files_of[@]}" | LC_ALL=C sort)
} >"$out/THIRD-PARTY-NOTICES.txt"

cp /usr/share/common-licenses/LGPL-3 "$out/LGPL-3.0.txt"
cp /usr/share/common-licenses/GPL-3 "$out/GPL-3.0.txt"

# The exception, as GCC's run-time package's copyright file quotes it.
runtime=$(printf '%s\n' "${!files_of[@]}" | grep -m1 '^gcc-mingw-w64-.*-runtime ' || true)
if [ -n "$runtime" ]; then
    awk '/^GCC RUNTIME LIBRARY EXCEPTION$/ { on = 1 } on { print }
         on && /requirements of the license of GCC\.$/ { exit }' "$(copyright_of "$runtime")" \
        >"$out/GCC-RUNTIME-LIBRARY-EXCEPTION.txt"
    grep -q '^2\. No Weakening of GCC Copyleft\.$' "$out/GCC-RUNTIME-LIBRARY-EXCEPTION.txt" ||
        { say "the GCC Runtime Library Exception was not found whole in $(copyright_of "$runtime")"; exit 1; }
fi

# The credit FreeType's licence asks for, with the years of its copyright in Qt's file.
freetype_years=$(sed -n '/^Files: src\/3rdparty\/freetype\/\*$/{n;s/^Copyright: *\([0-9][0-9-]*\) .*/\1/p;q}' "$qt_copyright")
[ -n "$freetype_years" ] || { say "no FreeType copyright in $qt_copyright"; exit 1; }
qt_files=$(printf '%s\n' "${!files_of[@]}" | grep -m1 '^qt6-base ' || true)
sed -e "s/@QT_VERSION@/$qt_version/g" -e "s/@QT_DEBIAN_VERSION@/$qt_debian_version/g" \
    -e "s/@QT_UPSTREAM_VERSION@/${qt_debian_version%-*}/g" \
    -e "s/@FREETYPE_YEARS@/$freetype_years/g" \
    -e "s|@QT_FILES@|${qt_files:+${files_of[$qt_files]}}|g" \
    "$root/packaging/windows/QT-NOTICE.txt.in" >"$out/QT-NOTICE.txt"
