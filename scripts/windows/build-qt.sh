#!/usr/bin/env bash
# Qt for Windows (qtbase: Core, Gui, Widgets, Test; the windows, offscreen and minimal platform
# plugins; the Windows styles), cross-built with MinGW-w64 into a cache folder outside the
# repository and keyed by the Qt version, which must be the host's: the cross build takes its
# tools (moc, rcc, uic) from the host's Qt.
#
# For the tests and CI: reuses the cache when present. Otherwise unpacks a prebuilt archive of
# the same version when one is found (BIDQUILL_QT_MINGW_ARCHIVE, or ../shared/toolchains beside
# the repository), or else builds from Debian's qt6-base source package (about 50 minutes on 2
# cores).
#
# For a release (--release): only the Qt pinned in qt-mingw.sha256 beside this script, which
# names Debian's source package, the SHA-256 of its .dsc and the tree hash of what this script
# builds from it. The .dsc must also carry a good OpenPGP signature by a key of Debian's
# keyring of its developers and maintainers (debian-keyring), checked with gpgv. A cache folder or a prebuilt archive serves only when its tree hash is the
# pinned one; otherwise Qt is built from the pinned source, and that build must give the pinned
# hash too.
#
# The build gives the same bytes wherever and whenever it runs: the source is checked against
# the pinned .dsc hash (whose file list pins the tarballs); the compiler sees the scratch folder
# as /usr/src/bidquill-qt (-ffile-prefix-map) and installed text files name it so; the install
# prefix is fixed; DLLs and plugins carry no PE time stamp (--no-insert-timestamp);
# SOURCE_DATE_EPOCH is the Debian changelog's date (rcc takes file times from it); Perl's hash
# order, which syncqt's header lists follow, is fixed; locale, time zone and umask are fixed.
# The result's qt6-mingw/BUILDINFO.txt records the source, the packages that built it, the
# toolchain file, the configure options and the tree hash.
#
# The tree hash of a Qt folder (tree_sha256): the SHA-256 of the list that sha256sum prints
# for its regular files, in the byte order of their paths ("./bin/Qt6Core.dll", ...),
# BUILDINFO.txt at its top left out, preceded by a line "link PATH TARGET" for each symbolic
# link, in the same order. It is the same for the folder and for any archive of it.
#
# Usage: build-qt.sh            make sure the cache is there; prints its folder
#        build-qt.sh --prefix   prints the cache folder, whether or not it exists yet
#        build-qt.sh --at-hand  prints the cache folder when it is there or a prebuilt archive
#                               of the host's version is, so that it is ready in seconds;
#                               fails otherwise
#        build-qt.sh --release  makes sure the pinned Qt is there (see above); prints its folder
#        build-qt.sh --release --no-build  the same when the pinned Qt is at hand (the cache or
#                               an archive); fails rather than build it
#        build-qt.sh --hash DIR prints the tree hash of the Qt folder DIR
#        build-qt.sh --archive FILE  packs the pinned Qt (--release) into FILE: names sorted,
#                               times SOURCE_DATE_EPOCH's, owner 0, xz -T1
#        build-qt.sh --options  prints the configure options, one a line
#        build-qt.sh --check-signature DSC  checks the signature of the .dsc DSC, as above
#        build-qt.sh --source DIR  downloads the Debian source package it builds from into DIR
#                               (.dsc, upstream and Debian tarballs), as published, checked
#                               against the pin and by its signature, with the pin file
#                               beside them
# BIDQUILL_QT_MINGW_PIN names another pin file and BIDQUILL_QT_KEYRINGS other keyrings, for the
# tests only: release.sh clears both.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
started=$(date +%s)
umask 022
export LC_ALL=C.UTF-8 TZ=UTC

say() { echo "build-qt.sh: $*" >&2; }

pin_file=${BIDQUILL_QT_MINGW_PIN:-$root/scripts/windows/qt-mingw.sha256}
# The value of a line "KEY VALUE" of the pin file.
pinned() {
    [ -f "$pin_file" ] || { say "no pin file $pin_file"; exit 1; }
    awk -v key="$1" '$1 == key { print $2; exit }' "$pin_file"
}

# The folder the compiler and the installed files see instead of the scratch folder.
map_root=/usr/src/bidquill-qt

tree_sha256() {
    (
        cd "$1"
        find . -mindepth 1 -type l -printf 'link %p %l\n' | LC_ALL=C sort
        find . -mindepth 1 -type f ! -path ./BUILDINFO.txt -print0 | LC_ALL=C sort -z |
            xargs -0 -r sha256sum --
    ) | sha256sum | cut -d' ' -f1
}

if [ "${1:-}" = --hash ]; then
    [ -d "${2:-}" ] || { say "--hash needs a folder"; exit 2; }
    tree_sha256 "$2"
    exit 0
fi

# The options Qt is configured with, for a scratch folder $1.
configure_options() {
    local map="-ffile-prefix-map=$1=$map_root"
    # Debian's +dfsg source lacks the tablet (wintab) sources: tabletevent off. Without
    # Direct2D, 6.4.2 links the windows platform plugin only with DirectWrite 3 off too.
    printf '%s\n' -GNinja -DCMAKE_TOOLCHAIN_FILE="$1/toolchain.cmake" \
        -DCMAKE_INSTALL_PREFIX="$map_root/qt6-mingw" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_C_FLAGS="$map" -DCMAKE_CXX_FLAGS="$map" \
        -DCMAKE_SHARED_LINKER_FLAGS=-Wl,--no-insert-timestamp \
        -DCMAKE_MODULE_LINKER_FLAGS=-Wl,--no-insert-timestamp \
        -DCMAKE_EXE_LINKER_FLAGS=-Wl,--no-insert-timestamp \
        -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF \
        -DQT_BUILD_BENCHMARKS=OFF -DFEATURE_network=OFF -DFEATURE_sql=OFF \
        -DFEATURE_printsupport=OFF -DFEATURE_dbus=OFF -DFEATURE_opengl=OFF -DINPUT_opengl=no \
        -DFEATURE_vulkan=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF \
        -DFEATURE_tabletevent=OFF -DFEATURE_icu=OFF -DFEATURE_openssl=OFF \
        -DFEATURE_direct2d=OFF -DFEATURE_directwrite3=OFF -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF \
        -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF \
        -DFEATURE_system_freetype=OFF -DFEATURE_system_png=OFF \
        -DFEATURE_system_doubleconversion=OFF
}

if [ "${1:-}" = --options ]; then
    configure_options "$map_root"
    exit 0
fi

toolchain_file() {
    cat <<EOT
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
}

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
debian_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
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

# What is removed on exit, whatever the way out: the scratch folder, the apt source added.
cleanup=()
cleanup_apt=
on_exit() {
    [ ${#cleanup[@]} -eq 0 ] || rm -rf -- "${cleanup[@]}"
    if [ -n "$cleanup_apt" ]; then
        rm -f -- "$cleanup_apt"
    fi
}
trap on_exit EXIT
trap 'exit 130' INT TERM HUP

# The OpenPGP signature of the .dsc $1, by a key of Debian's developers or maintainers
# (debian-keyring), checked with gpgv; a .dsc without a good signature by one of them is refused.
# BIDQUILL_QT_KEYRINGS names other keyrings (colon-separated), for the tests only: release.sh
# clears it.
check_signature() {
    local keyring keyrings=() args=() log
    IFS=: read -r -a keyrings <<<"${BIDQUILL_QT_KEYRINGS:-/usr/share/keyrings/debian-keyring.gpg:/usr/share/keyrings/debian-maintainers.gpg}"
    [ -n "${BIDQUILL_QT_KEYRINGS:-}" ] || "$root/scripts/install-deps.sh" debian-keyring gpgv >&2
    for keyring in "${keyrings[@]}"; do
        [ -f "$keyring" ] || { say "no keyring $keyring"; exit 1; }
        args+=(--keyring "$keyring")
    done
    # gpgv's home: an empty folder of its own, so that no trusted keys of the caller's count.
    log=$(mktemp -d)
    cleanup+=("$log")
    if ! GNUPGHOME=$log gpgv --homedir "$log" "${args[@]}" -- "$1" >"$log/gpgv.log" 2>&1; then
        say "$1 has no good signature by a key of ${keyrings[*]}: refused"
        sed 's/^/  /' "$log/gpgv.log" >&2
        exit 1
    fi
    say "$1: $(sed -n 's/^gpgv: \(Good signature from .*\)$/\1/p' "$log/gpgv.log" | head -n1)"
}

if [ "${1:-}" = --check-signature ]; then
    [ -f "${2:-}" ] || { say "--check-signature needs a .dsc"; exit 2; }
    check_signature "$2"
    exit 0
fi

# The pinned Debian source package of the host's Qt into the folder $1: the .dsc and the
# tarballs, the .dsc checked against the pin. Needs a deb-src entry: as root, one is added
# beside each binary entry for as long as this script runs.
fetch_source() {
    local dsc_pin dsc dsc_sha
    dsc_pin=$(pinned dsc)
    [ "$(pinned qt6-base)" = "$debian_version" ] ||
        { say "qt-mingw.sha256 pins qt6-base $(pinned qt6-base), the host has $debian_version"; exit 1; }
    if ! apt-cache showsrc qt6-base 2>/dev/null | grep -q '^Package:'; then
        if [ "$(id -u)" -ne 0 ]; then
            say "no deb-src entry for qt6-base; add one (as root) and run again"
            exit 1
        fi
        # A deb-src twin of each binary source entry, under a name of this process's own.
        if [ -f /etc/apt/sources.list.d/debian.sources ]; then
            cleanup_apt=/etc/apt/sources.list.d/bidquill-deb-src-$$.sources
            sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources \
                >"$cleanup_apt"
        else
            cleanup_apt=/etc/apt/sources.list.d/bidquill-deb-src-$$.list
            sed -n 's/^deb /deb-src /p' /etc/apt/sources.list >"$cleanup_apt"
        fi
        "$root/scripts/wait-for-apt.sh"
        apt-get update -qq
    fi
    # Downloaded as root: the folder may be one that apt's own user cannot write.
    (cd "$1" && apt-get source -qq -o APT::Sandbox::User=root --download-only \
        "qt6-base=$debian_version" >/dev/null)
    if [ -n "$cleanup_apt" ]; then
        rm -f -- "$cleanup_apt"
        cleanup_apt=
    fi
    dsc=$1/qt6-base_${debian_version#*:}.dsc
    dsc_sha=$(sha256sum <"$dsc" | cut -d' ' -f1)
    if [ "$dsc_sha" != "$dsc_pin" ]; then
        say "$dsc has SHA-256 $dsc_sha, the pin $dsc_pin: refused"
        exit 1
    fi
    check_signature "$dsc"
}

if [ "${1:-}" = --source ]; then
    mkdir -p "$2"
    fetch_source "$(realpath "$2")"
    cp "$pin_file" "$2/qt-mingw.sha256"
    exit 0
fi

# The version a Qt prefix says it is, from its CMake package.
prefix_version() {
    sed -n "s/^set(PACKAGE_VERSION \"\([0-9.]*\)\")$/\1/p" "$1"/lib/cmake/Qt6/Qt6ConfigVersion*.cmake 2>/dev/null | head -n1
}

# Moves the finished folder $1 to $2 in one step, so that a cache folder is whole or absent;
# when another run put one there meanwhile, that one is kept.
settle() {
    if ! mv -T -- "$1" "$2" 2>/dev/null; then
        [ -d "$2" ] || { say "cannot move $1 to $2"; exit 1; }
        rm -rf -- "$1"
    fi
}

# The Qt folder $1 into the archive $2 as qt6-mingw/, the same bytes each time: names sorted,
# times the source's date, owner 0, modes without group or other write, one xz thread.
pack() {
    local out epoch tmp
    out=$(realpath -m "$2")
    tmp=$(mktemp "$out.XXXXXX")
    cleanup+=("$tmp")
    epoch=$(sed -n 's/^source-date-epoch //p' "$1/BUILDINFO.txt" 2>/dev/null)
    (cd "$(dirname "$1")" &&
        tar --sort=name --mtime="@${epoch:-0}" --owner=0 --group=0 --numeric-owner \
            --mode=u+rwX,go+rX,go-w --format=gnu --transform="s|^$(basename "$1")|qt6-mingw|" \
            -cf - "$(basename "$1")") | xz -9 -T1 >"$tmp"
    chmod 644 "$tmp"
    mv -f -- "$tmp" "$out"
    say "$out"
}

release=
if [ "${1:-}" = --archive ] && [ -z "${2:-}" ]; then
    say "--archive needs a file name"
    exit 2
fi
if [ "${1:-}" = --release ] || [ "${1:-}" = --archive ]; then
    release=yes
    tree_pin=$(pinned tree)
    [ "$(pinned qt6-base)" = "$debian_version" ] ||
        { say "qt-mingw.sha256 pins qt6-base $(pinned qt6-base), the host has $debian_version"; exit 1; }
    # The release's Qt, named by its tree hash.
    release_prefix=$cache/$name-${tree_pin:0:16}
    found=
    for candidate in "$release_prefix" "$prefix"; do
        [ -d "$candidate" ] || continue
        if [ "$(tree_sha256 "$candidate")" = "$tree_pin" ]; then
            found=$candidate
            break
        fi
        say "$candidate is not the pinned Qt: not used for a release"
    done
    if [ -n "$found" ] && [ "$1" = --release ]; then
        echo "$found"
        exit 0
    fi
    if [ -n "$found" ]; then
        pack "$found" "$2"
        exit 0
    fi
elif [ -d "$prefix" ]; then
    echo "$prefix"
    exit 0
fi

"$root/scripts/install-deps.sh" xz-utils >&2
mkdir -p "$cache"
work=$(mktemp -d "$cache/.work-XXXXXX")
cleanup+=("$work")

unpacked=
if [ -f "$archive" ]; then
    say "unpacking $archive"
    tar -xJf "$archive" -C "$work"
    found=$(prefix_version "$work/qt6-mingw")
    if [ "$found" != "$version" ]; then
        say "$archive holds Qt ${found:-of no known version}, the host has $version: not used"
        rm -rf "$work/qt6-mingw"
    elif [ -n "$release" ] && [ "$(tree_sha256 "$work/qt6-mingw")" != "$tree_pin" ]; then
        say "$archive is not the pinned Qt: not used for a release"
        rm -rf "$work/qt6-mingw"
    else
        unpacked=yes
    fi
fi
if [ -z "$unpacked" ] && [ "${2:-}" = --no-build ]; then
    say "the pinned Qt is not at hand (tree SHA-256 ${tree_pin:-none})"
    exit 1
fi
if [ -z "$unpacked" ]; then
    say "building Qt $version for Windows from Debian's source (about 50 minutes on 2 cores)"
    "$root/scripts/install-deps.sh" mingw-w64 cmake ninja-build dpkg-dev perl python3 >&2
    mkdir "$work/download"
    fetch_source "$work/download"
    dpkg-source -q -x "$work/download/qt6-base_${debian_version#*:}.dsc" "$work/qt6-base" >/dev/null
    source=$work/qt6-base
    export SOURCE_DATE_EPOCH
    SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l "$source/debian/changelog" -STimestamp)
    export PERL_HASH_SEED=0 PERL_PERTURB_KEYS=NO PYTHONHASHSEED=0
    toolchain_file >"$work/toolchain.cmake"
    mapfile -t options < <(configure_options "$work")
    cmake -S "$source" -B "$work/build" "${options[@]}" >"$work/configure.log" 2>&1 ||
        { tail -n 40 "$work/configure.log" >&2; exit 1; }
    cmake --build "$work/build" -j"${JOBS:-$(nproc)}" >"$work/build.log" 2>&1 ||
        { tail -n 40 "$work/build.log" >&2; exit 1; }
    DESTDIR=$work/dest cmake --install "$work/build" >/dev/null
    mv -T "$work/dest$map_root/qt6-mingw" "$work/qt6-mingw"
    # The .prl, .pri and .pc files and the CMake files name the build, source and toolchain
    # paths: the names the compiler saw, so that they are the same wherever the build ran.
    pattern=$(printf '%s' "$work" | sed 's/[][\.*^$|]/\\&/g')
    grep -rlIFZ -- "$work" "$work/qt6-mingw" | xargs -0 -r sed -i "s|$pattern|$map_root|g"
    if leaks=$(grep -rlF -- "$work" "$work/qt6-mingw"); then
        say "these files name the scratch folder $work:"
        echo "$leaks" >&2
        exit 1
    fi
    hash=$(tree_sha256 "$work/qt6-mingw")
    {
        echo "Qt $version for Windows (x86_64), built by Bidquill's scripts/windows/build-qt.sh"
        echo
        echo "source qt6-base $debian_version"
        echo "dsc-sha256 $(pinned dsc)"
        echo "source-date-epoch $SOURCE_DATE_EPOCH"
        echo "build-folder $map_root"
        echo
        echo "Packages:"
        dpkg-query -W -f='${Package} ${Version}\n' mingw-w64 mingw-w64-common \
            mingw-w64-x86-64-dev gcc-mingw-w64-base gcc-mingw-w64-x86-64-posix \
            gcc-mingw-w64-x86-64-posix-runtime g++-mingw-w64-x86-64-posix \
            binutils-mingw-w64-x86-64 cmake cmake-data ninja-build qt6-base-dev \
            qt6-base-dev-tools perl dpkg-dev 2>/dev/null | LC_ALL=C sort
        echo
        echo "Toolchain file ($map_root/toolchain.cmake):"
        toolchain_file
        echo
        echo "Configure options (cmake -S $map_root/qt6-base -B $map_root/build):"
        configure_options "$map_root"
        echo
        echo "Environment: LC_ALL=C.UTF-8 TZ=UTC umask 022 PERL_HASH_SEED=0 PERL_PERTURB_KEYS=NO"
        echo "PYTHONHASHSEED=0 SOURCE_DATE_EPOCH (above)"
        echo
        echo "Tree SHA-256 (build-qt.sh --hash): $hash"
    } >"$work/qt6-mingw/BUILDINFO.txt"
    say "built Qt with tree SHA-256 $hash"
fi

if [ -z "$release" ]; then
    settle "$work/qt6-mingw" "$prefix"
    found=$prefix
else
    hash=$(tree_sha256 "$work/qt6-mingw")
    found=$cache/$name-${hash:0:16}
    settle "$work/qt6-mingw" "$found"
    if [ "$hash" != "$tree_pin" ]; then
        say "the Qt built here, $found, has tree SHA-256 $hash; the pin ($pin_file) says ${tree_pin:-none}: not used for a release"
        exit 1
    fi
    if [ "$1" = --archive ]; then
        pack "$found" "$2"
        exit 0
    fi
fi
elapsed=$(($(date +%s) - started))
say "Qt $version for Windows ready in $found after $((elapsed / 60)) min $((elapsed % 60)) s"
echo "$found"
