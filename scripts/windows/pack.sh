#!/usr/bin/env bash
# Packs the Windows programs of a MinGW-w64 build into a zip that runs on a Windows machine
# with nothing else installed, and, when makensis is there, a per-user installer.
#
# The zip holds the programs the build names (bidquill.exe, bidquill-factors.exe,
# bidquill-settings.exe), every DLL they need that Windows does not bring (found by walking
# the imports of the programs and of the plugins, recursively), the platform and style
# plugins, in translations/ the programs' translations and Qt's own for the same languages,
# the default setting.dat (written by our own routine, under Wine), a README in English and one
# in each of those languages, the licence, and in licenses/ the licence texts and notices of
# the bundled DLLs and translations (scripts/windows/notices.sh). The installer installs the same files, by name, and its
# uninstaller removes exactly those. With a code-signing certificate (below), the programs, the
# installer and its uninstaller carry Authenticode signatures.
# Usage: pack.sh BUILD_DIR QT_PREFIX OUT_DIR
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(realpath "$1")
qt=$(realpath "$2")
out=$(realpath -m "$3")
say() { echo "pack.sh: $*" >&2; }
# The time given to every file and to the strip of the DLLs (which would write the current
# time into their PE headers): the commit's, so that the same files give the same zip.
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git -C "$root" log -1 --format=%ct 2>/dev/null || echo 0)}

# The build names its programs (one a line), settings writer, version and publisher
# (packaging/windows/CMakeLists.txt), and the programs' icon, which the installer shows too.
inputs=$build/windows-pack-inputs.txt
[ -f "$inputs" ] || { say "$build is no Windows build (no $inputs)"; exit 1; }
mapfile -t programs < <(sed -n 's/^program=//p' "$inputs")
[ ${#programs[@]} -gt 0 ] || { say "$inputs names no program"; exit 1; }
mapfile -t translations < <(sed -n 's/^translation=//p' "$inputs")
[ ${#translations[@]} -gt 0 ] || { say "$inputs names no translation: configure the build again"; exit 1; }
icon=$(sed -n 's/^icon=//p' "$inputs")
writer=$(sed -n 's/^writer=//p' "$inputs")
version=$(sed -n 's/^version=//p' "$inputs")
publisher=$(sed -n 's/^publisher=//p' "$inputs")
name=bidquill-$version-windows-x86_64
objdump=x86_64-w64-mingw32-objdump
compiler=x86_64-w64-mingw32-g++-posix
# Where the DLLs we ship come from: Qt's, then the compiler's run-time (libstdc++, libgcc),
# then MinGW's (winpthread).
search=("$qt/bin" "$(dirname "$($compiler -print-libgcc-file-name)")"
        "$(dirname "$(realpath "$($compiler -print-file-name=libwinpthread-1.dll)")")")
# Windows' own DLLs, as Wine provides them: imports found here are left to the system.
system_dlls=/usr/lib/x86_64-linux-gnu/wine/x86_64-windows

# Authenticode: with BIDQUILL_WINDOWS_CERT and BIDQUILL_WINDOWS_KEY (and, optionally,
# BIDQUILL_WINDOWS_TIMESTAMP), the programs, the installer and the uninstaller it writes are
# signed (scripts/windows/authenticode.sh); without, nothing is.
authenticode=$root/scripts/windows/authenticode.sh
signing=
if [ -n "${BIDQUILL_WINDOWS_CERT:-}${BIDQUILL_WINDOWS_KEY:-}" ]; then
    "$authenticode" check
    export BIDQUILL_WINDOWS_CERT BIDQUILL_WINDOWS_KEY
    BIDQUILL_WINDOWS_CERT=$(realpath "$BIDQUILL_WINDOWS_CERT")
    BIDQUILL_WINDOWS_KEY=$(realpath "$BIDQUILL_WINDOWS_KEY")
    signing=yes
fi

license=$root/LICENSE
if [ ! -f "$license" ]; then
    say "LICENSE is missing at the repository root; the zip must carry the licence"
    exit 1
fi
for file in "${programs[@]}" "${translations[@]}" "$icon" "$writer"; do
    [ -f "$file" ] || { say "$file is missing: build the Windows programs first (target windows_programs)"; exit 1; }
done
# Qt's own translations (dialog buttons, a text field's context menu): Debian's
# qt6-translations-l10n, the same files on every platform.
qt_translations=/usr/share/qt6/translations
languages=()
qt_catalogues=()
for file in "${translations[@]}"; do
    language=$(basename "$file" .qm)
    language=${language#bidquill_}
    languages+=("$language")
    qt_catalogues+=("$qt_translations/qtbase_$language.qm")
    [ -f "$qt_translations/qtbase_$language.qm" ] ||
        { say "$qt_translations/qtbase_$language.qm is missing (Debian's qt6-translations-l10n)"; exit 1; }
done

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
stage=$scratch/$name
mkdir -p "$stage/platforms" "$stage/styles" "$stage/translations"

declare -A carried=() origin=()
# Copies the DLLs that file imports, and theirs, into the stage; fails on one found nowhere.
carry_imports() {
    local dll key dir found
    while read -r dll; do
        key=${dll,,}
        [ -n "${carried[$key]:-}" ] && continue
        found=
        for dir in "${search[@]}"; do
            found=$(find "$dir" -maxdepth 1 -iname "$dll" -print -quit)
            [ -n "$found" ] && break
        done
        if [ -z "$found" ]; then
            if [ -n "$(find "$system_dlls" -maxdepth 1 -iname "$dll" -print -quit)" ] ||
                [[ $key == api-ms-win-* || $key == ext-ms-win-* ]]; then
                carried[$key]=system
                continue
            fi
            say "$1 imports $dll, which is neither ours nor part of Windows"
            exit 1
        fi
        carried[$key]=$(basename "$found")
        origin[$key]=$found
        cp "$found" "$stage/"
        carry_imports "$found"
    done < <($objdump -p "$1" | sed -n 's/^[[:space:]]*DLL Name: *//p' | tr -d '\r')
}

cp "${programs[@]}" "$stage/"
cp "$qt/plugins/platforms/qwindows.dll" "$stage/platforms/"
cp "$qt/plugins/styles/qwindowsvistastyle.dll" "$stage/styles/"
# Where the programs look for both: <program folder>/translations (translations/language.cpp;
# Qt's translations folder is there too when Qt's DLLs are beside the program).
cp "${translations[@]}" "${qt_catalogues[@]}" "$stage/translations/"
for file in "${programs[@]}"; do
    carry_imports "$stage/$(basename "$file")"
done
for file in "$stage/platforms/qwindows.dll" "$stage/styles/qwindowsvistastyle.dll"; do
    carry_imports "$file"
done
# Without debugging information (most of the run-time DLLs' size); exports stay.
find "$stage" \( -name '*.exe' -o -name '*.dll' \) -exec x86_64-w64-mingw32-strip --strip-unneeded {} +
# With a code-signing certificate, the programs signed (Authenticode) before they are packed.
if [ -n "$signing" ]; then
    for file in "${programs[@]}"; do
        "$authenticode" sign "$stage/$(basename "$file")"
    done
fi

# The licence texts and notices of what is bundled, from their copyright files.
"$root/scripts/windows/notices.sh" "$stage/licenses" "$qt" "${programs[@]##*/}" -- "${origin[@]}" \
    "$qt/plugins/platforms/qwindows.dll" "$qt/plugins/styles/qwindowsvistastyle.dll" \
    "${qt_catalogues[@]}"

# The default settings, written by the Windows build of our own routine in a throw-away
# Wine prefix.
(
    source "$root/scripts/windows/wine-prefix.sh"
    trap wine_prefix_stop EXIT
    wine_prefix "$scratch/wine"
    mkdir -p "$scratch/defaults"
    env -u DISPLAY "$root/scripts/windows/wine-run.sh" \
        "$writer" "Z:${scratch//\//\\}\\defaults" \
        >/dev/null 2>"$scratch/wine.log" || { cat "$scratch/wine.log" >&2; exit 1; }
)
[ "$(stat -c %s "$scratch/defaults/setting.dat")" -eq 72 ] || { say "no default settings written"; exit 1; }
cp "$scratch/defaults/setting.dat" "$stage/"

# The README for the layout it is read in (the zip's folder, or the installed program): in
# English, README.txt, and in each language of the translations, README-<language>.txt, made
# from the packaging files of that suffix. Those begin with a byte order mark, so that Windows
# editors read them as UTF-8.
readme() {
    local part suffix=${2:+-$2}
    for part in README$suffix README-starting-$1$suffix README-factors-$1$suffix; do
        [ -f "$root/packaging/windows/$part.txt" ] || { say "packaging/windows/$part.txt is missing"; exit 1; }
    done
    [ -z "$suffix" ] || printf '\xef\xbb\xbf'
    sed -e "/^@STARTING@$/{r $root/packaging/windows/README-starting-$1$suffix.txt" -e "d}" \
        -e "/^@FACTORS@$/{r $root/packaging/windows/README-factors-$1$suffix.txt" -e "d}" \
        "$root/packaging/windows/README$suffix.txt"
}
mkdir "$scratch/installed"
readme zip >"$stage/README.txt"
readme installed >"$scratch/installed/README.txt"
for language in "${languages[@]}"; do
    # A language without READMEs of its own yet is read the English one.
    [ -f "$root/packaging/windows/README-$language.txt" ] || continue
    readme zip "$language" >"$stage/README-$language.txt"
    readme installed "$language" >"$scratch/installed/README-$language.txt"
done
cp "$license" "$stage/LICENSE.txt"
# Text files with Windows line ends.
find "$stage" "$scratch/installed" -name '*.txt' -exec sed -i 's/\r*$/\r/' {} +

mkdir -p "$out"
rm -f "$out/$name.zip"
# Fixed times and modes, no extra attributes, entries sorted, times in UTC (zip writes local
# time): the same files give the same zip.
find "$stage" -type d -exec chmod 755 {} +
find "$stage" -type f -exec chmod 644 {} +
find "$stage" \( -name '*.exe' -o -name '*.dll' \) -exec chmod 755 {} +
find "$stage" "$scratch/installed" -exec touch -d "@$SOURCE_DATE_EPOCH" {} +
(cd "$scratch" && find "$name" -print | LC_ALL=C sort | TZ=UTC zip -q -X -9 "$out/$name.zip" -@)
say "$out/$name.zip: $(stat -c %s "$out/$name.zip") bytes; DLLs: $(
    for key in "${!carried[@]}"; do [ "${carried[$key]}" != system ] && echo "${carried[$key]}"; done |
        LC_ALL=C sort | tr '\n' ' ')"

if command -v makensis >/dev/null; then
    # The installer's files by name, and the uninstaller's the same files, then their folders
    # deepest first: it never removes a file it did not install. The settings file is not
    # among them (it goes to the user's settings folder, and stays).
    : >"$scratch/install.nsh"
    : >"$scratch/uninstall.nsh"
    while read -r dir; do
        win=${dir:+\\${dir//\//\\}}
        echo "SetOutPath \"\$INSTDIR$win\"" >>"$scratch/install.nsh"
        while read -r file; do
            base=$(basename "$file")
            source=$stage/$file
            # The READMEs for the installed layout.
            [ -f "$scratch/installed/$file" ] && source=$scratch/installed/$file
            echo "File \"/oname=$base\" \"$source\"" >>"$scratch/install.nsh"
            echo "Delete \"\$INSTDIR$win\\$base\"" >>"$scratch/uninstall.nsh"
        done < <(cd "$stage" && find "./$dir" -mindepth 1 -maxdepth 1 -type f ! -name setting.dat -printf '%P\n' |
                 sed "s|^|${dir:+$dir/}|" | LC_ALL=C sort)
    done < <(cd "$stage" && find . -type d -printf '%P\n' | LC_ALL=C sort)
    while read -r dir; do
        echo "RMDir \"\$INSTDIR\\${dir//\//\\}\"" >>"$scratch/uninstall.nsh"
    done < <(cd "$stage" && find . -mindepth 1 -type d -printf '%P\n' | LC_ALL=C sort -r)
    size_kb=$(du -sk --exclude=setting.dat "$stage" | cut -f1)
    sign_uninstaller=()
    [ -z "$signing" ] || sign_uninstaller=(-DSIGN="'$authenticode' sign")
    # The installer's languages: those of the translations packed.
    "$root/scripts/windows/installer_languages.sh" "$root" "${languages[@]}" >"$scratch/languages.nsh"
    makensis -V2 -DVERSION="$version" -DPUBLISHER="$publisher" -DSTAGE="$stage" \
        -DFILES="$scratch/install.nsh" -DUNFILES="$scratch/uninstall.nsh" -DSIZE_KB="$size_kb" \
        -DLANGUAGES="$scratch/languages.nsh" \
        -DICON="$icon" "${sign_uninstaller[@]}" \
        -DOUTFILE="$out/$name-setup.exe" "$root/packaging/windows/bidquill.nsi" >&2
    [ -z "$signing" ] || "$authenticode" sign "$out/$name-setup.exe"
    say "$out/$name-setup.exe: $(stat -c %s "$out/$name-setup.exe") bytes"
fi
