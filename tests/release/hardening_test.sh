#!/usr/bin/env bash
# The .deb's build flags: the package preset's are scripts/release/buildflags.sh's
# (dpkg-buildflags' defaults with BIND_NOW), and a program built with them passes
# scripts/release/hardening.sh (hardening-check), which release.sh runs on the .deb, while
# one built without them does not.
# Usage: hardening_test.sh SOURCE_DIR
set -u
src=$(realpath "$1")
. "$(dirname "$0")/../packaging/check.sh"
scratch=$(mktemp -d "${TMPDIR:-/tmp}/bidquill-hardening-XXXXXX")
trap 'rm -rf "$scratch"' EXIT
cxx=$("$src/scripts/release/buildflags.sh" cxx)
ld=$("$src/scripts/release/buildflags.sh" ld)
preset() {
    python3 -c 'import json, sys
presets = {p["name"]: p for p in json.load(open(sys.argv[1]))["configurePresets"]}
print(presets["package"]["cacheVariables"].get(sys.argv[2], ""))' "$src/CMakePresets.json" "$1"
}
for flag in -fstack-protector-strong -D_FORTIFY_SOURCE=2 -O2; do
    check "dpkg-buildflags gives $flag" grep -qw -- "$flag" <<<"$cxx"
done
check "and relro with BIND_NOW" test "$ld" = "-Wl,-z,relro -Wl,-z,now"
check "the package preset compiles with them" test "$(preset CMAKE_CXX_FLAGS)" = "$cxx"
for kind in EXE SHARED MODULE; do
    check "and links ($kind) with them" test "$(preset CMAKE_${kind}_LINKER_FLAGS)" = "$ld"
done

# A program with a fortifiable call and an array on the stack.
cat >"$scratch/program.cpp" <<'PROGRAM'
#include <cstdio>
#include <cstring>
int main(int argc, char** argv) {
    char buffer[64];
    std::strcpy(buffer, argc > 1 ? argv[1] : "none");
    std::printf("%s\n", buffer);
    return 0;
}
PROGRAM
# One whose only fortifiable call has a size the compiler proves right: it calls the plain
# readlink, hardening-check's false positive, as the calculator does.
cat >"$scratch/proved.cpp" <<'PROGRAM'
#include <climits>
#include <unistd.h>
int main() {
    char target[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", target, sizeof target);
    return n > 0 && target[0] == '/' ? 0 : 1;
}
PROGRAM
mkdir "$scratch/hardened" "$scratch/plain" "$scratch/lazy" "$scratch/proved"
# shellcheck disable=SC2086
g++ $cxx "$scratch/program.cpp" -o "$scratch/hardened/program" $ld
g++ $cxx "$scratch/proved.cpp" -o "$scratch/proved/program" $ld
g++ -O2 -fno-stack-protector -Wl,-z,norelro "$scratch/program.cpp" -o "$scratch/plain/program"
g++ $cxx "$scratch/program.cpp" -o "$scratch/lazy/program" -Wl,-z,relro -Wl,-z,lazy
check "a program built with them passes hardening-check" "$src/scripts/release/hardening.sh" "$scratch/hardened"
check "one built without them fails it" bash -c "! '$src/scripts/release/hardening.sh' '$scratch/plain' >/dev/null"
check "one without BIND_NOW fails it" bash -c "! '$src/scripts/release/hardening.sh' '$scratch/lazy' >/dev/null"
check "one whose calls need no check passes" "$src/scripts/release/hardening.sh" "$scratch/proved"
check "a folder without programs fails" bash -c "! '$src/scripts/release/hardening.sh' '$scratch/empty' 2>/dev/null"
summary
