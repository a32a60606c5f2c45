#!/usr/bin/env bash
# reprotest on the source package DSC: two builds, the second under every variation that
# applies here, and their .debs compared. Varied: the environment, the build path, the
# number of CPUs, the time (faketime, from 2028-06-01), the time zone, the locale,
# the umask, the host and domain name, the file ordering (disorderfs), the kernel's reported
# version, ASLR, the home folder and the search path. Not the user and group: reprotest
# 0.7.23 runs the other user's commands with "sudo -h localhost", which Debian 12's sudo
# (1.9.13) refuses outside listing, so that variation cannot run here. Needs root.
# With CONTROL, the folder of an ordinary build of DSC (make deb's build-deb/), its .debs are
# the first build, and reprotest makes only the varied one. reprotest keeps the .debs and, on
# a difference, diffoscope's report in reprotest/ beside DSC.
# Usage: reprotest.sh DSC [CONTROL]
set -euo pipefail
dsc=$(realpath "$1")
out=$(realpath -m "$(dirname "$dsc")/reprotest")
control=${2:+$(realpath "$2")}
say() { echo "reprotest.sh: $*" >&2; }
[ "$(id -u)" -eq 0 ] || { say "needs root (reprotest's host name variation: unshare)"; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/bidquill-reprotest-XXXXXX")
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
mkdir "$work/source"
cp "$dsc" "$work/source/"
while read -r file; do
    cp "$(dirname "$dsc")/$file" "$work/source/"
done < <(awk '/^Files:/ { on = 1; next } /^[^ ]/ { on = 0 } on { print $3 }' "$dsc")
# The locale of the second build (reprotest's et_EE.UTF-8: another collation and another
# decimal separator), made when the system lacks it.
locale -a 2>/dev/null | grep -qiEx 'et_EE.utf-?8' || localedef -i et_EE -f UTF-8 et_EE.UTF-8
rm -rf "$out"
unset SOURCE_DATE_EPOCH
export DEB_BUILD_OPTIONS="parallel=${JOBS:-2}"
control_option=()
if [ -n "$control" ]; then
    # Laid out as reprotest keeps its own builds' files.
    mkdir -p "$work/control/source-root"
    cp "$control"/*.*deb "$work/control/source-root/"
    control_option=(--control-build "$work/control")
fi
cd "$work/source"
reprotest --verbosity=1 --store-dir="$out" --min-cpus="${JOBS:-2}" "${control_option[@]}" \
    --vary="+all,-user_group" --vary="time.faketimes+=2028-06-01 12:00:00" \
    "$(basename "$dsc")" -- null
