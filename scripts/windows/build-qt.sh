#!/usr/bin/env bash
# Qt for Windows (qtbase: Core, Gui, Widgets, Test; the windows, offscreen and minimal platform
# plugins; the Windows styles), cross-built with MinGW-w64 into a cache folder outside the
# repository and keyed by the Qt version, which must be the host's: the cross build takes its
# tools (moc, rcc, uic) from the host's Qt.
#
# Reuses the cache when present. Otherwise unpacks a prebuilt archive of the same version when
# one is found (BIDQUILL_QT_MINGW_ARCHIVE, or ../shared/toolchains beside the repository), or
# else builds from Debian's qt6-base source package (about 50 minutes on 2 cores).
#
# Usage: build-qt.sh            make sure the cache is there; prints its folder
#        build-qt.sh --prefix   prints the cache folder, whether or not it exists yet
#        build-qt.sh --at-hand  prints the cache folder when it is there or a prebuilt archive
#                               of the host's version is, so that it is ready in seconds;
#                               fails otherwise
#        build-qt.sh --source DIR  downloads the Debian source package it builds from into DIR
#                               (.dsc, upstream and Debian tarballs), as published
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
started=$(date +%s)

say() { echo "build-qt.sh: $*" >&2; }

host_qt_version() {
    local version
    version=$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null) || return 1
    version=${version#*:}                   # epoch
    echo "${version%%[+~-]*}"               # +dfsg, Debian revision
}

if ! version=$(host_qt_version); then
    "$root/scripts/install-deps.sh" qt6-base-dev >&2
    version=$(host_qt_version)
fi
name=qt6-$version-mingw-w64-x86_64
cache=${XDG_CACHE_HOME:-$HOME/.cache}/bidquill
prefix=$cache/$name

archive=${BIDQUILL_QT_MINGW_ARCHIVE:-$root/../shared/toolchains/$name.tar.xz}

if [ "${1:-}" = --prefix ]; then
    echo "$prefix"
    exit 0
fi
if [ "${1:-}" = --at-hand ]; then
    [ -d "$prefix" ] || [ -f "$archive" ] || exit 1
    echo "$prefix"
    exit 0
fi

# Debian's qt6-base source package of the host's Qt into the folder $1, unpacked unless $2 is
# --download-only. Needs a deb-src entry: as root, one is added beside each binary entry.
fetch_source() {
    "$root/scripts/install-deps.sh" dpkg-dev >&2
    if ! apt-cache showsrc qt6-base 2>/dev/null | grep -q '^Package:'; then
        if [ "$(id -u)" -ne 0 ]; then
            say "no deb-src entry for qt6-base; add one (as root) and run again"
            exit 1
        fi
        # A deb-src twin of each binary source entry.
        if [ -f /etc/apt/sources.list.d/debian.sources ]; then
            sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources \
                >/etc/apt/sources.list.d/bidquill-deb-src.sources
        else
            sed -n 's/^deb /deb-src /p' /etc/apt/sources.list \
                >/etc/apt/sources.list.d/bidquill-deb-src.list
        fi
        "$root/scripts/wait-for-apt.sh"
        apt-get update -qq
    fi
    local debian_version
    debian_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
    # Downloaded as root: the folder may be one that apt's own user cannot write.
    (cd "$1" && apt-get source -qq -o APT::Sandbox::User=root ${2:-} "qt6-base=$debian_version" >/dev/null)
}

if [ "${1:-}" = --source ]; then
    mkdir -p "$2"
    fetch_source "$(realpath "$2")" --download-only
    exit 0
fi

# The version a Qt prefix says it is, from its CMake package.
prefix_version() {
    sed -n "s/^set(PACKAGE_VERSION \"\([0-9.]*\)\")$/\1/p" "$1"/lib/cmake/Qt6/Qt6ConfigVersion*.cmake 2>/dev/null | head -n1
}

if [ -d "$prefix" ]; then
    echo "$prefix"
    exit 0
fi

"$root/scripts/install-deps.sh" mingw-w64 wine wine64 cmake ninja-build xz-utils >&2
mkdir -p "$cache"
work=$(mktemp -d "$cache/.work-XXXXXX")
trap 'rm -rf "$work"' EXIT

unpacked=
if [ -f "$archive" ]; then
    say "unpacking $archive"
    tar -xJf "$archive" -C "$work"
    found=$(prefix_version "$work/qt6-mingw")
    if [ "$found" = "$version" ]; then
        unpacked=yes
    else
        say "$archive holds Qt ${found:-of no known version}, the host has $version: not used"
        rm -rf "$work/qt6-mingw"
    fi
fi
if [ -z "$unpacked" ]; then
    say "building Qt $version for Windows from Debian's source (about 50 minutes on 2 cores)"
    "$root/scripts/install-deps.sh" dpkg-dev perl python3 >&2
    fetch_source "$work"
    source=$(find "$work" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' | head -n1)
    cat >"$work/toolchain.cmake" <<EOT
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
EOT
    # Debian's +dfsg source lacks the tablet (wintab) sources: tabletevent off. Without
    # Direct2D, 6.4.2 links the windows platform plugin only with DirectWrite 3 off too.
    cmake -S "$source" -B "$work/build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$work/toolchain.cmake" -DCMAKE_INSTALL_PREFIX="$work/qt6-mingw" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DCMAKE_BUILD_TYPE=Release -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF \
        -DQT_BUILD_BENCHMARKS=OFF -DFEATURE_network=OFF -DFEATURE_sql=OFF \
        -DFEATURE_printsupport=OFF -DFEATURE_dbus=OFF -DFEATURE_opengl=OFF -DINPUT_opengl=no \
        -DFEATURE_vulkan=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF \
        -DFEATURE_tabletevent=OFF -DFEATURE_icu=OFF -DFEATURE_openssl=OFF \
        -DFEATURE_direct2d=OFF -DFEATURE_directwrite3=OFF -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF \
        -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF \
        -DFEATURE_system_freetype=OFF -DFEATURE_system_png=OFF \
        -DFEATURE_system_doubleconversion=OFF >"$work/configure.log" 2>&1 ||
        { tail -n 40 "$work/configure.log" >&2; exit 1; }
    cmake --build "$work/build" -j"$(nproc)" >"$work/build.log" 2>&1 ||
        { tail -n 40 "$work/build.log" >&2; exit 1; }
    cmake --install "$work/build" >/dev/null
fi

# In place in one step: a cache folder is whole or absent.
mv "$work/qt6-mingw" "$prefix"
elapsed=$(($(date +%s) - started))
say "Qt $version for Windows ready in $prefix after $((elapsed / 60)) min $((elapsed % 60)) s"
echo "$prefix"
