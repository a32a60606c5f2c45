#!/usr/bin/env bash
# Packs the Windows program of a MinGW-w64 build into a zip that runs on a Windows machine
# with nothing else installed, and, when makensis is there, a per-user installer.
#
# The zip holds bidquill.exe, every DLL it needs that Windows does not bring (found by walking
# the imports of the program and of the plugins, recursively), the platform and style
# plugins, the default setting.dat (written by our own routine, under Wine), a README and the
# licence.
# Usage: pack.sh BUILD_DIR QT_PREFIX OUT_DIR
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(realpath "$1")
qt=$(realpath "$2")
out=$(realpath -m "$3")
say() { echo "pack.sh: $*" >&2; }

version=$(sed -n 's/^project(bidquill VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
name=bidquill-$version-windows-x86_64
objdump=x86_64-w64-mingw32-objdump
compiler=x86_64-w64-mingw32-g++-posix
# Where the DLLs we ship come from: Qt's, then the compiler's run-time (libstdc++, libgcc),
# then MinGW's (winpthread).
search=("$qt/bin" "$(dirname "$($compiler -print-libgcc-file-name)")"
        "$(dirname "$(realpath "$($compiler -print-file-name=libwinpthread-1.dll)")")")
# Windows' own DLLs, as Wine provides them: imports found here are left to the system.
system_dlls=/usr/lib/x86_64-linux-gnu/wine/x86_64-windows

license=$root/LICENSE
if [ ! -f "$license" ]; then
    say "LICENSE is missing at the repository root; the zip must carry the licence"
    exit 1
fi
# The build names its program and settings writer (packaging/windows/CMakeLists.txt).
inputs=$build/windows-pack-inputs.txt
[ -f "$inputs" ] || { say "$build is no Windows build (no $inputs)"; exit 1; }
program=$(sed -n 's/^program=//p' "$inputs")
writer=$(sed -n 's/^writer=//p' "$inputs")
for file in "$program" "$writer"; do
    [ -f "$file" ] || { say "$file is missing: build the Windows program first"; exit 1; }
done

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
stage=$scratch/$name
mkdir -p "$stage/platforms" "$stage/styles"

declare -A carried=()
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
        cp "$found" "$stage/"
        carry_imports "$found"
    done < <($objdump -p "$1" | sed -n 's/^[[:space:]]*DLL Name: *//p' | tr -d '\r')
}

cp "$program" "$stage/"
cp "$qt/plugins/platforms/qwindows.dll" "$stage/platforms/"
cp "$qt/plugins/styles/qwindowsvistastyle.dll" "$stage/styles/"
for file in "$stage/bidquill.exe" "$stage/platforms/qwindows.dll" "$stage/styles/qwindowsvistastyle.dll"; do
    carry_imports "$file"
done
# Without debugging information (most of the run-time DLLs' size); exports stay.
find "$stage" \( -name '*.exe' -o -name '*.dll' \) -exec x86_64-w64-mingw32-strip --strip-unneeded {} +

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

# Text files with Windows line ends.
sed 's/\r*$/\r/' "$root/packaging/windows/README.txt" >"$stage/README.txt"
sed 's/\r*$/\r/' "$license" >"$stage/LICENSE.txt"

mkdir -p "$out"
rm -f "$out/$name.zip"
# Fixed times and no extra attributes: the same files give the same zip.
find "$stage" -exec touch -d "@${SOURCE_DATE_EPOCH:-$(git -C "$root" log -1 --format=%ct 2>/dev/null || echo 0)}" {} +
(cd "$scratch" && find "$name" -print | LC_ALL=C sort | zip -q -X -9 "$out/$name.zip" -@)
say "$out/$name.zip: $(stat -c %s "$out/$name.zip") bytes; DLLs: $(
    for key in "${!carried[@]}"; do [ "${carried[$key]}" != system ] && echo "${carried[$key]}"; done |
        LC_ALL=C sort | tr '\n' ' ')"

if command -v makensis >/dev/null; then
    makensis -V2 -DVERSION="$version" -DSTAGE="$stage" -DOUTFILE="$out/$name-setup.exe" \
        "$root/packaging/windows/bidquill.nsi" >&2
    say "$out/$name-setup.exe: $(stat -c %s "$out/$name-setup.exe") bytes"
fi
