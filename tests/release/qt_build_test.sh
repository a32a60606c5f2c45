#!/usr/bin/env bash
# scripts/windows/build-qt.sh from the download of Debian's source package to the finished Qt
# folder, in seconds: apt-get, apt-cache, dpkg-source and cmake stand in on PATH and make a
# small Qt tree; gpg, gpgv and dpkg-parsechangelog are the real ones. The .dsc is signed here
# by a throw-away key in a keyring of its own.
#   - The source is taken only when its .dsc has the pinned hash and a good signature by a key
#     of the keyring: a damaged signature, a changed text, no signature or a key from outside
#     the keyring are refused, before anything is built, even when the pin names that .dsc.
#   - A release takes the Qt built here only when its tree hash is the pinned one.
#   - The pinned .dsc itself, kept beside this script, has the pinned hash and verifies with
#     Debian's keyring (debian-keyring), and a copy with one byte changed does not.
# Usage: qt_build_test.sh BUILD_QT_SCRIPT
set -euo pipefail
build_qt=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/checks.sh"
scratch=$(mktemp -d "${TMPDIR:-/tmp}/bidquill-qt-build-XXXXXX")
export GNUPGHOME=$scratch/gnupg
cleanup() {
    for home in "$scratch/gnupg" "$scratch/stranger"; do
        GNUPGHOME=$home gpgconf --kill gpg-agent 2>/dev/null || true
    done
    rm -rf "$scratch"
}
trap cleanup EXIT
cd "$scratch"
export HOME=$scratch/home XDG_CACHE_HOME=$scratch/cache
mkdir -p "$HOME"
unset BIDQUILL_QT_MINGW_ARCHIVE BIDQUILL_QT_MINGW_PIN JOBS
export BIDQUILL_QT_MINGW_ARCHIVE=$scratch/no-archive.tar.xz

debian_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
full=${debian_version#*:}
upstream=${full%-*}
version=${full%%[+~-]*}
name=qt6-$version-mingw-w64-x86_64
prefix=$XDG_CACHE_HOME/bidquill/$name

# The tree hash as build-qt.sh defines it, computed in Python.
tree_hash() {
    python3 - "$1" <<'EOF'
import hashlib, os, sys
top = sys.argv[1]
files, links = [], []
for folder, dirs, names in os.walk(top):
    for name in dirs + names:
        path = os.path.join(folder, name)
        rel = "./" + os.path.relpath(path, top)
        if os.path.islink(path):
            links.append((rel.encode(), f"link {rel} {os.readlink(path)}\n".encode()))
        elif os.path.isfile(path) and rel != "./BUILDINFO.txt":
            digest = hashlib.sha256(open(path, "rb").read()).hexdigest()
            files.append((rel.encode(), f"{digest}  {rel}\n".encode()))
listing = b"".join(line for _, line in sorted(links)) + b"".join(line for _, line in sorted(files))
print(hashlib.sha256(listing).hexdigest())
EOF
}

# The throw-away keys: the signer's, in the keyring build-qt.sh is given; a stranger's, not.
mkdir -m 700 gnupg stranger
for home in gnupg stranger; do
    GNUPGHOME=$scratch/$home gpg --batch --quiet --passphrase '' \
        --quick-gen-key "Qt $home <$home@bidquill.example>" ed25519 sign never 2>/dev/null ||
        { echo "FAILED: no throw-away key"; exit 1; }
done
gpg --batch --export >"$scratch/keyring.gpg"
export BIDQUILL_QT_KEYRINGS=$scratch/keyring.gpg

# The source package as published: two tarballs and the .dsc that lists them.
mkdir mirror
printf 'qt6-base %s upstream\n' "$upstream" | xz >"mirror/qt6-base_$upstream.orig.tar.xz"
printf 'qt6-base %s debian\n' "$full" | xz >"mirror/qt6-base_$full.debian.tar.xz"
files() { # md5sum | sha1sum | sha256sum: the .dsc's lines for the tarballs
    local file
    for file in "qt6-base_$upstream.orig.tar.xz" "qt6-base_$full.debian.tar.xz"; do
        echo " $("$1" <"mirror/$file" | cut -d' ' -f1) $(stat -c %s "mirror/$file") $file"
    done
}
{
    echo "Format: 3.0 (quilt)"
    echo "Source: qt6-base"
    echo "Version: $full"
    echo "Checksums-Sha1:"
    files sha1sum
    echo "Checksums-Sha256:"
    files sha256sum
    echo "Files:"
    files md5sum
} >mirror/text
gpg --batch --quiet --clearsign -o mirror/good.dsc mirror/text
GNUPGHOME=$scratch/stranger gpg --batch --quiet --clearsign -o mirror/stranger.dsc mirror/text
cp mirror/text mirror/unsigned.dsc
# One byte changed in the signed text, and one in the signature.
sed 's/^Source: qt6-base$/Source: qt6-basf/' mirror/good.dsc >mirror/text-changed.dsc
python3 - mirror/good.dsc mirror/signature-damaged.dsc <<'EOF'
import sys
data = bytearray(open(sys.argv[1], "rb").read())
start = data.index(b"-----BEGIN PGP SIGNATURE-----")
at = data.index(b"\n\n", start) + 10     # inside the base64 of the signature packet
data[at] = ord("A") if data[at] != ord("A") else ord("B")
open(sys.argv[2], "wb").write(bytes(data))
EOF
cmp -s mirror/good.dsc mirror/signature-damaged.dsc && fail "the damaged signature is not damaged"

# The stand-in tools. apt-get source: the tarballs and the .dsc named by $QT_DSC.
mkdir fakebin
cat >fakebin/apt-cache <<'EOF'
#!/bin/sh
echo "Package: qt6-base"
EOF
cat >fakebin/apt-get <<EOF
#!/bin/sh
cp "$scratch/mirror/"*.tar.xz .
cp "$scratch/mirror/\$QT_DSC.dsc" "qt6-base_$full.dsc"
EOF
# install-deps.sh asks dpkg-query whether a package is installed: every one is, so nothing is
# installed for the test; the other questions go to the real one.
cat >fakebin/dpkg-query <<'EOF'
#!/bin/sh
case "$*" in
*'${Status}'*) echo "install ok installed" ;;
*) exec /usr/bin/dpkg-query "$@" ;;
esac
EOF
# dpkg-source -q -x DSC DIR: a source tree with Debian's changelog.
cat >fakebin/dpkg-source <<EOF
#!/bin/sh
for dir; do :; done
mkdir -p "\$dir/debian"
cat >"\$dir/debian/changelog" <<'END'
qt6-base ($full) unstable; urgency=medium

  * Stand-in.

 -- Stand In <stand-in@bidquill.example>  Sun, 28 May 2023 08:52:11 +0000
END
EOF
# cmake: configure (-S -B) notes the source folder and the install prefix; --build makes a
# DLL whose bytes follow the variable QT_BUILT; --install puts a small Qt under DESTDIR, with a
# .prl file that names the build folder, as Qt's do.
cat >fakebin/cmake <<'EOF'
#!/bin/bash
set -e
echo "cmake $*" >>"$CMAKE_LOG"
case "$1" in
-S) build=$4; mkdir -p "$build"
    for arg; do case "$arg" in -DCMAKE_INSTALL_PREFIX=*) echo "${arg#*=}" >"$build/prefix" ;; esac; done ;;
--build) printf 'MZ %s\n' "$QT_BUILT" >"$2/Qt6Core.dll" ;;
--install)
    root=$DESTDIR$(cat "$2/prefix")
    mkdir -p "$root/bin" "$root/lib/cmake/Qt6" "$root/include/QtCore"
    cp "$2/Qt6Core.dll" "$root/bin/"
    echo "set(PACKAGE_VERSION \"$QT_VERSION\")" >"$root/lib/cmake/Qt6/Qt6ConfigVersion.cmake"
    echo "QMAKE_PRL_BUILD_DIR = $(realpath "$2")" >"$root/lib/Qt6Core.prl"
    ln -s ../lib/Qt6Core.prl "$root/include/QtCore/prl" ;;
*) exit 1 ;;
esac
EOF
chmod +x fakebin/*
export CMAKE_LOG=$scratch/cmake.log QT_VERSION=$version QT_BUILT=one QT_DSC=good

pin() { # dsc variant, tree hash
    printf '# test pin\nqt6-base %s\ndsc %s\ntree %s\n' "$debian_version" \
        "$(sha256sum <"mirror/$1.dsc" | cut -d' ' -f1)" "$2" >"$scratch/pin"
}
run() { # build-qt.sh ARGS...: its output in $out, its messages in $err
    local status=0
    rm -f "$CMAKE_LOG"
    out=$(PATH="$scratch/fakebin:$PATH" BIDQUILL_QT_MINGW_PIN="$scratch/pin" "$build_qt" "$@" \
        2>"$scratch/err") || status=$?
    err=$(cat "$scratch/err")
    return "$status"
}
none=0000000000000000000000000000000000000000000000000000000000000000

# The tests' Qt, built from the signed source: the tree the stand-ins make, with the scratch
# folder's name replaced, and BUILDINFO.txt recording its hash.
pin good "$none"
if run; then
    [ "$out" = "$prefix" ] && pass "the tests' Qt built into the cache" ||
        fail "the tests' Qt is in '$out', not $prefix"
else
    fail "the tests' Qt not built: $err"
fi
built=$(tree_hash "$prefix")
grep -qxF "Tree SHA-256 (build-qt.sh --hash): $built" "$prefix/BUILDINFO.txt" 2>/dev/null &&
    pass "BUILDINFO.txt records the tree hash" || fail "BUILDINFO.txt does not record $built"
grep -qxF "QMAKE_PRL_BUILD_DIR = /usr/src/bidquill-qt/build" "$prefix/lib/Qt6Core.prl" 2>/dev/null &&
    pass "the installed files name /usr/src/bidquill-qt, not the scratch folder" ||
    fail "the .prl file says: $(cat "$prefix/lib/Qt6Core.prl" 2>&1)"

# A release: the Qt built here is taken when its tree hash is the pinned one, and refused
# otherwise; the same holds for a second build that gives other bytes.
#   built  pin                 expected
cases=(
    "one   $built              taken"
    "one   $none               refused"
    "two   $built              refused"
)
for case in "${cases[@]}"; do
    read -r QT_BUILT tree expected <<<"$case"
    export QT_BUILT
    rm -rf "$XDG_CACHE_HOME"
    pin good "$tree"
    if run --release; then
        got=taken
        [ "$(tree_hash "$out")" = "$tree" ] || got="taken, but $out is not the pinned tree"
        grep -q -- '--install' "$CMAKE_LOG" || got="taken without building it"
    else
        got=refused
        [[ -z $out && $err == *"not used for a release"* ]] ||
            got="refused without saying why ($out; $err)"
    fi
    [ "$got" = "$expected" ] && pass "a release, Qt built '$QT_BUILT', pin ${tree:0:8}: $expected" ||
        fail "a release, Qt built '$QT_BUILT', pin ${tree:0:8}: $got, not $expected"
done
export QT_BUILT=one

# The signature: each .dsc pinned by its own hash, so that only the signature tells it apart.
#   .dsc              expected
cases=(
    "good             taken"
    "signature-damaged refused"
    "text-changed     refused"
    "unsigned         refused"
    "stranger         refused"
)
for case in "${cases[@]}"; do
    read -r QT_DSC expected <<<"$case"
    export QT_DSC
    pin "$QT_DSC" "$built"
    for mode in build --source; do
        rm -rf "$XDG_CACHE_HOME" source
        args=(--release)
        [ $mode = --source ] && args=(--source "$scratch/source")
        if run "${args[@]}"; then
            got=taken
            [ $mode = --source ] && ! cmp -s pin source/qt-mingw.sha256 &&
                got="taken without the pin beside it"
        else
            got=refused
            [[ $err == *"no good signature"* ]] || got="refused without saying why ($err)"
            [ ! -e "$CMAKE_LOG" ] || got="refused after building"
        fi
        [ "$got" = "$expected" ] && pass "the $QT_DSC .dsc ($mode): $expected" ||
            fail "the $QT_DSC .dsc ($mode): $got, not $expected"
    done
done

# The pin's own hash of the .dsc: another .dsc, however well signed, is refused.
pin unsigned "$built"
QT_DSC=good run --source "$scratch/source" && fail "a .dsc other than the pinned one is taken" ||
    { [[ $err == *refused* ]] && pass "a .dsc other than the pinned one is refused" ||
        fail "another .dsc refused without saying why: $err"; }

# The real pinned .dsc against Debian's keyring.
pinned_dsc=$(awk '$1 == "dsc" { print $2 }' "$(dirname "$build_qt")/qt-mingw.sha256")
pinned_version=$(awk '$1 == "qt6-base" { print $2 }' "$(dirname "$build_qt")/qt-mingw.sha256")
real=$here/qt6-base_${pinned_version#*:}.dsc
if [ ! -f "$real" ]; then
    fail "no copy of the pinned .dsc beside this test ($real)"
else
    [ "$(sha256sum <"$real" | cut -d' ' -f1)" = "$pinned_dsc" ] &&
        pass "the copy of the pinned .dsc has the pinned hash" ||
        fail "$real does not have the pinned hash $pinned_dsc"
    env -u BIDQUILL_QT_KEYRINGS "$build_qt" --check-signature "$real" 2>"$scratch/err" &&
        pass "the pinned .dsc verifies with Debian's keyring" ||
        fail "the pinned .dsc does not verify with Debian's keyring: $(cat "$scratch/err")"
    for at in 100 $(($(stat -c %s "$real") - 200)); do
        python3 - "$real" "$scratch/real.dsc" "$at" <<'EOF'
import sys
data = bytearray(open(sys.argv[1], "rb").read())
at = int(sys.argv[3])
data[at] = ord("A") if data[at] != ord("A") else ord("B")
open(sys.argv[2], "wb").write(bytes(data))
EOF
        env -u BIDQUILL_QT_KEYRINGS "$build_qt" --check-signature "$scratch/real.dsc" 2>/dev/null &&
            fail "the pinned .dsc with byte $at changed verifies" ||
            pass "the pinned .dsc with byte $at changed is refused"
    done
fi

checks_passed
