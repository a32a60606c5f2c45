#!/usr/bin/env bash
# reprotest on the source package DSC: two builds, the second under every variation that
# applies here, and their .debs compared. Varied: the environment, the build path, the
# number of CPUs, the time (faketime, from 2028-06-01), the time zone, the locale, the
# umask, the user and group (a throw-away account made for the run), the host and domain
# name, the file ordering (disorderfs), the kernel's reported version, ASLR, the home folder
# and the search path. Needs root.
# reprotest 0.7.23 runs the other user's commands with "sudo -h localhost", which Debian 12's
# sudo (1.9.13) refuses outside listing ("a remote host may only be specified when listing
# privileges"); a sudo of the run's own, first on the search path, drops that "-h localhost"
# and runs the system's sudo with the rest.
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
user=
fuse_acl=
cleanup() {
    [ -z "$fuse_acl" ] || setfacl --restore="$fuse_acl" || true
    [ -z "$user" ] || userdel --force "$user" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
chmod 755 "$work"
# The second build's user and group: an account of its own, with a name no account has.
user=bqrepro$$
while getent passwd "$user" >/dev/null || getent group "$user" >/dev/null; do
    user=bqrepro$$$RANDOM
done
useradd --system --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin \
    --user-group "$user"
# disorderfs runs as that user, who must open /dev/fuse: where the device is root's alone (in
# a container), that one user may, for the run; the device's own permissions come back after.
if ! runuser -u "$user" -- test -r /dev/fuse -a -w /dev/fuse; then
    getfacl --absolute-names /dev/fuse >"$work/fuse.acl"
    fuse_acl=$work/fuse.acl
    setfacl -m "u:$user:rw" /dev/fuse
fi
mkdir "$work/bin"
cat >"$work/bin/sudo" <<'SUDO'
#!/bin/sh
if [ "$1" = -h ] && [ "$2" = localhost ]; then
    shift 2
fi
exec /usr/bin/sudo "$@"
SUDO
chmod 755 "$work/bin" "$work/bin/sudo"
export PATH="$work/bin:$PATH"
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
    --vary="+all" --vary="user_group.available+=$user:$user" --vary="domain_host.use_sudo=1" \
    --vary="time.faketimes+=2028-06-01 12:00:00" \
    "$(basename "$dsc")" -- null
