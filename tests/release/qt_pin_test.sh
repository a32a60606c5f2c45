#!/usr/bin/env bash
# scripts/windows/build-qt.sh against the pin of the Qt a release ships, with tiny fake Qt
# archives and cache folders in a scratch folder (no Qt build, no download): any archive of the
# host's Qt version serves the tests; a release takes an archive or a cache folder only when its
# tree hash, computed here on its own from the definition in build-qt.sh, is the pinned one.
# The notices name the pinned tree hash and build-qt.sh's options. The source download and the
# build from it are qt_build_test.sh's.
# Usage: qt_pin_test.sh BUILD_QT_SCRIPT PACKAGING_WINDOWS_DIR
set -euo pipefail
build_qt=$(realpath "$1")
packaging=$(realpath "$2")
source "$(cd "$(dirname "$0")/../support" && pwd)/checks.sh"
scratch=$(mktemp -d "${TMPDIR:-/tmp}/bidquill-qt-pin-XXXXXX")
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"
export HOME=$scratch/home XDG_CACHE_HOME=$scratch/cache
mkdir -p "$HOME"
unset BIDQUILL_QT_MINGW_ARCHIVE BIDQUILL_QT_MINGW_PIN JOBS

debian_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
version=${debian_version#*:}
version=${version%%[+~-]*}
prefix=$XDG_CACHE_HOME/bidquill/qt6-$version-mingw-w64-x86_64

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

# A fake Qt folder qt6-mingw in $1 of Qt version $2, told apart by the text $3.
fake_qt() {
    mkdir -p "$1/qt6-mingw/lib/cmake/Qt6" "$1/qt6-mingw/bin" "$1/qt6-mingw/include/QtCore"
    echo "set(PACKAGE_VERSION \"$2\")" >"$1/qt6-mingw/lib/cmake/Qt6/Qt6ConfigVersion.cmake"
    printf 'MZ %s\n' "$3" >"$1/qt6-mingw/bin/Qt6Core.dll"
    echo "#include \"qglobal.h\"" >"$1/qt6-mingw/include/QtCore/QtCore"
    ln -s QtCore "$1/qt6-mingw/include/QtCore/QtCoreDepends"
    echo "made by $3" >"$1/qt6-mingw/BUILDINFO.txt"
}
# A fake archive $1 of a fake Qt (version $2, text $3).
fake_archive() {
    local dir
    dir=$(mktemp -d "$scratch/tree-XXXXXX")
    fake_qt "$dir" "$2" "$3"
    tar -C "$dir" -cJf "$1" qt6-mingw
}
pin() { # tree hash [Debian version [dsc hash]]
    printf '# test pin\nqt6-base %s\ndsc %s\ntree %s\n' "${2:-$debian_version}" \
        "${3:-0000000000000000000000000000000000000000000000000000000000000000}" "$1" >"$scratch/pin"
}
run() { # [VAR=VALUE...] build-qt.sh ARGS...: its output in $out, its messages in $err
    local status=0
    out=$(env BIDQUILL_QT_MINGW_PIN="$scratch/pin" "$@" 2>"$scratch/err") || status=$?
    err=$(cat "$scratch/err")
    return "$status"
}

# The same tree, and with BUILDINFO.txt alone changed, has the same hash; the contents, a
# name or a link target changed give another.
mkdir a b
fake_qt a "$version" one
fake_qt b "$version" one
echo "another build" >b/qt6-mingw/BUILDINFO.txt
expected=$(tree_hash a/qt6-mingw)
[ "$("$build_qt" --hash a/qt6-mingw)" = "$expected" ] && pass "the tree hash follows its definition" ||
    fail "the tree hash $("$build_qt" --hash a/qt6-mingw) is not $expected"
[ "$("$build_qt" --hash b/qt6-mingw)" = "$expected" ] && pass "BUILDINFO.txt is outside the tree hash" ||
    fail "BUILDINFO.txt changes the tree hash"
for change in "echo x >>b/qt6-mingw/bin/Qt6Core.dll" \
              "mv b/qt6-mingw/bin/Qt6Core.dll b/qt6-mingw/bin/Qt6Gui.dll" \
              "ln -sfn qglobal.h b/qt6-mingw/include/QtCore/QtCoreDepends" \
              "rm b/qt6-mingw/include/QtCore/QtCoreDepends"; do
    rm -rf b && mkdir b && fake_qt b "$version" one
    eval "$change"
    [ "$("$build_qt" --hash b/qt6-mingw)" != "$expected" ] && pass "the tree hash changes: $change" ||
        fail "the tree hash stays the same: $change"
done

fake_archive other.tar.xz "$version" other
fake_archive pinned.tar.xz "$version" pinned
mkdir unpacked && tar -C unpacked -xJf pinned.tar.xz
pinned_hash=$(tree_hash unpacked/qt6-mingw)
other_hash=$(tree_hash a/qt6-mingw)
[ "$pinned_hash" != "$other_hash" ] || fail "the fake archives are not told apart"

# Archives: which one serves which use. Each case starts from an empty cache. A release is
# asked not to build Qt (--no-build): it fails, saying so, where it would build.
#   archive        mode                    pin                 expected
cases=(
    "other.tar.xz  --release               $pinned_hash        refused"
    "other.tar.xz  --release               none                refused"
    "other.tar.xz  tests                   $pinned_hash        other"
    "pinned.tar.xz --release               $pinned_hash        pinned"
    "pinned.tar.xz tests                   $pinned_hash        pinned"
)
for case in "${cases[@]}"; do
    read -r archive mode tree expected <<<"$case"
    rm -rf "$XDG_CACHE_HOME"
    pin "$tree"
    args=(--release --no-build)
    [ "$mode" = tests ] && args=()
    if run BIDQUILL_QT_MINGW_ARCHIVE="$scratch/$archive" "$build_qt" "${args[@]}"; then
        got=$(sed 's/^MZ //' "$out/bin/Qt6Core.dll" 2>/dev/null || echo "no Qt in '$out'")
    else
        got=refused
        # Refused before use: a release would build Qt from source instead.
        [[ $err == *"not at hand"* ]] || got="refused after use"
    fi
    [ "$got" = "$expected" ] && pass "$archive for $mode, pin ${tree:0:8}: $expected" ||
        fail "$archive for $mode, pin ${tree:0:8}: $got, not $expected ($err)"
done

# The cache the tests unpacked: it serves a release only when it is the pinned Qt.
rm -rf "$XDG_CACHE_HOME"
pin "$pinned_hash"
run BIDQUILL_QT_MINGW_ARCHIVE="$scratch/other.tar.xz" "$build_qt" >/dev/null ||
    fail "the tests' cache not made: $err"
if run BIDQUILL_QT_MINGW_ARCHIVE="$scratch/none.tar.xz" "$build_qt" --release --no-build; then
    fail "a cache of another Qt serves a release: $out"
else
    [[ $err == *"is not the pinned Qt"* ]] && pass "a cache of another Qt is refused for a release" ||
        fail "a cache of another Qt refused without saying why: $err"
fi
run BIDQUILL_QT_MINGW_ARCHIVE="$scratch/none.tar.xz" "$build_qt" && [ "$out" = "$prefix" ] &&
    pass "the same cache serves the tests" || fail "the tests' cache not used: $out $err"
rm -rf "$prefix"
cp -a unpacked/qt6-mingw "$prefix"
run BIDQUILL_QT_MINGW_ARCHIVE="$scratch/none.tar.xz" "$build_qt" --release --no-build &&
    [ "$out" = "$prefix" ] && pass "a cache of the pinned Qt serves a release" ||
    fail "a cache of the pinned Qt not used for a release: $out $err"
# --archive packs the pinned Qt the same way whatever the files' times and modes, into an
# archive that serves a release.
run "$build_qt" --archive "$scratch/packed1.tar.xz" || fail "--archive failed: $err"
find "$prefix" -exec touch -h -d @1234567890 {} +
chmod g+w "$prefix/bin/Qt6Core.dll"
run "$build_qt" --archive "$scratch/packed2.tar.xz" || fail "--archive failed again: $err"
cmp -s packed1.tar.xz packed2.tar.xz && pass "--archive gives the same bytes" ||
    fail "--archive gives other bytes when times and modes change"
mv "$prefix" "$scratch/pinned-cache"
run BIDQUILL_QT_MINGW_ARCHIVE="$scratch/packed1.tar.xz" "$build_qt" --release --no-build &&
    [ "$(sed 's/^MZ //' "$out/bin/Qt6Core.dll")" = pinned ] &&
    pass "the archive --archive made serves a release" ||
    fail "the archive --archive made does not serve a release: $err"
rm -rf "$XDG_CACHE_HOME"
mkdir -p "$(dirname "$prefix")"
mv "$scratch/pinned-cache" "$prefix"
echo "changed" >>"$prefix/include/QtCore/QtCore"
run BIDQUILL_QT_MINGW_ARCHIVE="$scratch/none.tar.xz" "$build_qt" --release --no-build &&
    fail "a cache changed after it was made serves a release: $out" ||
    pass "a cache changed after it was made is refused for a release"

# A release is made only from the host's Debian revision.
rm -rf "$XDG_CACHE_HOME"
pin "$pinned_hash" "$version+dfsg-0~other"
run BIDQUILL_QT_MINGW_ARCHIVE="$scratch/pinned.tar.xz" "$build_qt" --release --no-build &&
    fail "a pin of another Debian revision accepted: $out" ||
    pass "a pin of another Debian revision is refused"

# The notices say how the shipped DLLs were made: the pinned hashes, every option.
for key in dsc tree; do
    hash=$(awk -v key=$key '$1 == key { print $2 }' "$(dirname "$build_qt")/qt-mingw.sha256")
    [[ $hash =~ ^[0-9a-f]{64}$ ]] || fail "qt-mingw.sha256 pins no $key hash: $hash"
    for template in QT-NOTICE.txt.in QT-BUILDING.txt.in; do
        grep -qF "$hash" "$packaging/$template" && pass "$template names the pinned $key hash" ||
            fail "$template does not name the pinned $key hash $hash"
    done
done
missing=$(tr -s ' \n' '\n' <"$packaging/QT-BUILDING.txt.in" | LC_ALL=C sort -u |
    LC_ALL=C comm -13 - <("$build_qt" --options | LC_ALL=C sort -u))
[ -z "$missing" ] && pass "QT-BUILDING.txt.in lists every configure option" ||
    fail "QT-BUILDING.txt.in lacks: $missing"

checks_passed
