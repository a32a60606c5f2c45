#!/usr/bin/env bash
# The launcher, in an install layout of its own, with a stand-in program that reports
# where and how it was started.
# Usage: launcher_test.sh LAUNCHER DEFAULT_SETTINGS SETTINGS_COMMAND
set -u
launcher=$1
defaults=$2
settings_command=$3
. "$(dirname "$0")/check.sh"
# within SECONDS COMMAND...: the shared polling wait (its pass and fail go unused here).
. "$(dirname "$0")/../support/checks.sh"

scratch=$(mktemp -d)
trap 'chmod -R u+w "$scratch"; rm -rf "$scratch"' EXIT
# The launcher reports a failure on the desktop too: none of this test's may reach the
# caller's desktop (launcher_notify_test.sh checks that report under a session of its own).
unset DBUS_SESSION_BUS_ADDRESS DISPLAY WAYLAND_DISPLAY
export XDG_RUNTIME_DIR=$scratch
prefix=$scratch/prefix
mkdir -p "$prefix/bin" "$prefix/share/bidquill"
cp "$launcher" "$prefix/bin/bidquill-launch"
chmod +x "$prefix/bin/bidquill-launch"
cp "$defaults" "$prefix/share/bidquill/setting.dat"
# The stand-in keeps a copy of the settings file it finds, in $LOADED if that is set.
cat >"$prefix/bin/bidquill" <<'STANDIN'
#!/bin/sh
pwd >"$REPORT"
for a in "$@"; do printf '%s\n' "$a" >>"$REPORT"; done
if [ -n "${LOADED:-}" ]; then cp setting.dat "$LOADED"; fi
STANDIN
chmod +x "$prefix/bin/bidquill"
report=$scratch/report

# First run with an empty home: the directory is made, the defaults copied, arguments passed.
home=$scratch/home1
mkdir "$home"
HOME=$home XDG_DATA_HOME= REPORT=$report "$prefix/bin/bidquill-launch" debug "two words"
check "first run exits 0" test $? -eq 0
check "runs in the data directory" test "$(head -n1 "$report")" = "$home/.local/share/bidquill"
check "passes the arguments as given" test "$(tail -n +2 "$report")" = "debug
two words"
check "copies the defaults" cmp -s "$defaults" "$home/.local/share/bidquill/setting.dat"
check "leaves no temporary file" test -z "$(find "$home" -name '.setting.dat.*')"

# An existing settings file is never overwritten.
printf 'mine' >"$home/.local/share/bidquill/setting.dat"
HOME=$home REPORT=$report "$prefix/bin/bidquill-launch"
check "keeps an existing settings file" test "$(cat "$home/.local/share/bidquill/setting.dat")" = mine

# XDG_DATA_HOME wins over HOME; a launcher reached through a link still finds its program.
ln -s "$prefix/bin/bidquill-launch" "$scratch/linked-launch"
HOME=$scratch/nowhere XDG_DATA_HOME=$scratch/xdg REPORT=$report "$scratch/linked-launch"
check "honours XDG_DATA_HOME" test "$(head -n1 "$report")" = "$scratch/xdg/bidquill"
check "copies the defaults there" cmp -s "$defaults" "$scratch/xdg/bidquill/setting.dat"
check "makes nothing under HOME then" test ! -e "$scratch/nowhere"

# No home at all: a clear message and a non-zero exit.
message=$(env -u HOME -u XDG_DATA_HOME REPORT=$report "$prefix/bin/bidquill-launch" 2>&1 >/dev/null)
status=$?
check "no home fails" test $status -ne 0
check "no home says so" grep -q "no home directory" <<<"$message"

# A directory that cannot be made: the error names it and nothing half-made stays behind.
# (a name longer than any file system takes, below two directories that can be made)
mkdir "$scratch/home2"
long=$(printf 'n%.0s' $(seq 300))
message=$(HOME=$scratch/home2 XDG_DATA_HOME=$scratch/home2/a/b/$long REPORT=$report \
    "$prefix/bin/bidquill-launch" 2>&1 >/dev/null)
status=$?
check "uncreatable directory fails" test $status -ne 0
check "uncreatable directory says which and why" \
    test "$message" = "bidquill-launch: cannot create the directory $scratch/home2/a/b/$long: File name too long"
check "takes back the directories it made" test ! -e "$scratch/home2/a"

# A data directory where the settings file cannot be written: nothing made stays behind.
mkdir -p "$scratch/home3/.local/share"
mkdir "$scratch/home3/.local/share/bidquill"
chmod 0555 "$scratch/home3/.local/share/bidquill"
if [ "$(id -u)" -eq 0 ]; then
    runner=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
    chmod -R a+rx "$scratch"
else
    runner=()
fi
message=$(HOME=$scratch/home3 REPORT=/dev/null "${runner[@]}" "$prefix/bin/bidquill-launch" 2>&1 >/dev/null)
status=$?
check "unwritable data directory fails" test $status -ne 0
check "unwritable data directory says so" grep -q "cannot write the settings file" <<<"$message"
check "unwritable data directory says why" grep -q "in $scratch/home3/.local/share/bidquill: Permission denied" <<<"$message"
check "unwritable data directory keeps it empty" test -z "$(ls -A "$scratch/home3/.local/share/bidquill")"
chmod 0755 "$scratch/home3/.local/share/bidquill"

# A copy that cannot be written (here: no file may grow past 0 bytes) says why, and takes
# back what it made.
mkdir "$scratch/home4"
message=$( (
    trap '' XFSZ
    ulimit -f 0
    HOME=$scratch/home4 XDG_DATA_HOME= REPORT=/dev/null "$prefix/bin/bidquill-launch"
) 2>&1 >/dev/null)
status=$?
check "failed copy fails" test $status -ne 0
check "failed copy says why" grep -q "cannot write the settings file in $scratch/home4/.local/share/bidquill: File too large" <<<"$message"
check "failed copy takes back what it made" test -z "$(ls -A "$scratch/home4")"

# A relative XDG_DATA_HOME is ignored: the default place under HOME is used.
mkdir "$scratch/home5" "$scratch/elsewhere"
(cd "$scratch/elsewhere" && HOME=$scratch/home5 XDG_DATA_HOME=relative/data REPORT=$report \
    "$prefix/bin/bidquill-launch")
check "relative XDG_DATA_HOME runs" test $? -eq 0
check "relative XDG_DATA_HOME is ignored" test "$(head -n1 "$report")" = "$scratch/home5/.local/share/bidquill"
check "makes nothing at the relative path" test -z "$(ls -A "$scratch/elsewhere")"

# The copy has the permission bits a plain copy would have: the installed file's, less
# the umask.
mkdir "$scratch/home6"
(umask 027 && HOME=$scratch/home6 XDG_DATA_HOME= REPORT=$report "$prefix/bin/bidquill-launch")
expected_mode=$(printf '%o' $((0$(stat -c %a "$prefix/share/bidquill/setting.dat") & ~027)))
check "copy has the installed file's bits less the umask" \
    test "$(stat -c %a "$scratch/home6/.local/share/bidquill/setting.dat")" = "$expected_mode"

# Names planted where an earlier launcher made its copy (.setting.dat.<its pid>): a link to
# a file elsewhere, a FIFO, a directory. None is followed, opened or removed, nothing hangs
# and nothing is said.
for kind in link fifo directory; do
    home=$scratch/plant-$kind
    data=$home/.local/share/bidquill
    mkdir -p "$data"
    printf 'outside' >"$scratch/outside-$kind"
    message=$(HOME=$home XDG_DATA_HOME= REPORT=$report timeout 20 bash -c '
        case $1 in
        link) ln -s "$2" "$3/.setting.dat.$$" ;;
        fifo) mkfifo "$3/.setting.dat.$$" ;;
        directory) mkdir "$3/.setting.dat.$$" ;;
        esac
        exec "$4"' -- "$kind" "$scratch/outside-$kind" "$data" "$prefix/bin/bidquill-launch" 2>&1)
    status=$?
    check "planted $kind: runs" test $status -eq 0
    check "planted $kind: says nothing" test -z "$message"
    check "planted $kind: copies the defaults" cmp -s "$defaults" "$data/setting.dat"
    check "planted $kind: the file it led to is untouched" test "$(cat "$scratch/outside-$kind")" = outside
    type=$(case $kind in link) echo l ;; fifo) echo p ;; directory) echo d ;; esac)
    check "planted $kind: stays as it was" \
        test "$(find "$data" -maxdepth 1 -name '.setting.dat.[0-9]*' -type "$type" | wc -l)" -eq 1
    check "planted $kind: no copy left behind" test -z "$(find "$data" -name '.setting.dat.tmp-*')"
done

# Started twice or three times at once on a fresh home (a double click on the menu entry at
# the first login): every launcher makes what is missing or finds it made by another, starts
# the program, and the settings file is the whole default file. Twenty rounds, each on a home
# of its own.
failed_starts=0
wrong_files=0
for round in $(seq 20); do
    home=$scratch/together-$round
    mkdir "$home"
    count=$((2 + round % 2))
    pids=()
    for i in $(seq "$count"); do
        HOME=$home XDG_DATA_HOME= REPORT=$home.report-$i "$prefix/bin/bidquill-launch" \
            2>"$home.stderr-$i" &
        pids+=($!)
    done
    for i in $(seq "$count"); do
        if ! wait "${pids[$((i - 1))]}" || [ ! -s "$home.report-$i" ]; then
            failed_starts=$((failed_starts + 1))
            sed "s/^/launcher $i of round $round: /" "$home.stderr-$i"
        fi
    done
    cmp -s "$defaults" "$home/.local/share/bidquill/setting.dat" || wrong_files=$((wrong_files + 1))
done
check "launchers started together all start the program" test "$failed_starts" -eq 0
check "launchers started together leave the whole default file" test "$wrong_files" -eq 0

# A settings file that appears between the launcher's look for one and its link (another
# launcher's, or the user's): the launcher keeps that file, leaves no copy behind and starts.
# The link is held up by a step of ln's own that writes the other file first.
home=$scratch/home-race
data=$home/.local/share/bidquill
mkdir -p "$data" "$scratch/slow-ln"
cat >"$scratch/slow-ln/ln" <<'SLOWLN'
#!/bin/sh
printf 'theirs' >"$RACE_FILE"
exec /bin/ln "$@"
SLOWLN
chmod +x "$scratch/slow-ln/ln"
message=$(HOME=$home XDG_DATA_HOME= REPORT=$report RACE_FILE=$data/setting.dat \
    PATH=$scratch/slow-ln:$PATH "$prefix/bin/bidquill-launch" 2>&1)
status=$?
check "a file appearing before the link: starts" test $status -eq 0 -a "$(head -n1 "$report")" = "$data"
check "a file appearing before the link: says nothing" test -z "$message"
check "a file appearing before the link: keeps the other file" test "$(cat "$data/setting.dat")" = theirs
check "a file appearing before the link: no copy left behind" test -z "$(find "$data" -name '.setting.dat.tmp-*')"

# A home whose names hold line breaks, one at the end of a name too: the directories are
# made, and on a failure exactly those made are taken back.
for name in $'new\nline' $'ends in a line break\n'; do
    home=$scratch/$name/home
    data=$home/.local/share/bidquill
    HOME=$home XDG_DATA_HOME= REPORT=$report "$prefix/bin/bidquill-launch"
    check "a line break in HOME ($(printf '%q' "$name")): runs" test $? -eq 0
    check "a line break in HOME ($(printf '%q' "$name")): in the data directory" \
        test "$(cat "$report")" = "$data"
    check "a line break in HOME ($(printf '%q' "$name")): copies the defaults" \
        cmp -s "$defaults" "$data/setting.dat"
done
mkdir "$scratch/kept"$'\n'
message=$(XDG_DATA_HOME=$scratch/kept$'\n'/$'made\n'/$'also\nmade'/$long REPORT=$report \
    "$prefix/bin/bidquill-launch" 2>&1 >/dev/null)
check "line breaks in an uncreatable directory: fails" test $? -eq 1
check "line breaks in an uncreatable directory: says which and why" test "$message" = \
    "bidquill-launch: cannot create the directory $scratch/kept\\x0A/made\\x0A/also\\x0Amade/$long: File name too long"
check "line breaks in an uncreatable directory: takes back what it made" \
    test -z "$(ls -A "$scratch/kept"$'\n')"
check "line breaks in an uncreatable directory: keeps what it found" test -d "$scratch/kept"$'\n'

# A data directory given with slashes doubled and at the end.
HOME=$scratch/nowhere XDG_DATA_HOME=$scratch/slashes//data// REPORT=$report "$prefix/bin/bidquill-launch"
check "slashes doubled and at the end: runs" test $? -eq 0
check "slashes doubled and at the end: copies the defaults" \
    cmp -s "$defaults" "$scratch/slashes/data/bidquill/setting.dat"

# Names in messages come escaped as the settings command escapes them (factors/factors.cpp):
# no control character, no bidirectional control, no byte that is no UTF-8 reaches the
# terminal. Here a relative HOME, which the launcher names in its message, against the
# command's message for the same name as a file it cannot find.
names=(
    $'esc\e[31mred' $'carriage\rreturn' $'soh\001' $'rlo\u202Etxt.exe' $'line\nbreak' $'tab\t'
    $'del\177' 'back\slash' $'c1\302\233x' $'c1 last\302\237' $'latin\303\251' $'euro\342\202\254'
    $'four bytes\360\237\230\200' $'ff\377' $'lone\200continuation' $'cut\342\202'
    $'cut at the end\360\237\230' $'overlong\300\257' $'overlong three\340\200\257'
    $'surrogate\355\240\200' $'beyond U+10FFFF\364\220\200\200' $'f5\365\200\200\200'
    $'bidi\u061C\u200E\u200F\u202A\u202B\u202C\u202D\u2066\u2067\u2068\u2069'
    $'neighbours\u061B\u200D\u2010\u2029\u202F\u2065\u206A' 'plain %s %d \x41 \101'
)
every_byte=x
for byte in $(seq 1 255); do
    printf -v octal %o "$byte"
    # shellcheck disable=SC2059 # the byte's octal escape
    printf -v char "\\$octal"
    every_byte+=${char}x
done
names+=("$every_byte")
same=0
for name in "${names[@]}"; do
    message=$(HOME=$name XDG_DATA_HOME= REPORT=/dev/null "$prefix/bin/bidquill-launch" 2>&1)
    shown=$("$settings_command" --file "$name/.local/share" show 2>&1)
    shown=${shown#bidquill-settings: }
    shown=${shown%: File not found*}
    if [ "$message" = "bidquill-launch: the data directory must be an absolute path, not '$shown'" ]; then
        same=$((same + 1))
    else
        printf 'the launcher: %q\nthe command:  %q\n' "$message" "$shown"
    fi
done
check "names escaped as the settings command escapes them" test "$same" -eq "${#names[@]}"
message=$(HOME=$'esc\e[2J cr\r soh\001 rlo\u202E ff\377' XDG_DATA_HOME= REPORT=/dev/null \
    "$prefix/bin/bidquill-launch" 2>&1)
check "ESC, CR, SOH, U+202E and a byte that is no UTF-8 escaped" test "$message" = \
    "bidquill-launch: the data directory must be an absolute path, not 'esc\\x1B[2J cr\\x0D soh\\x01 rlo\\u202E ff\\xFF/.local/share'"

# A launcher killed half-way through its copy of the defaults (here: a cp that stalls until
# it is killed) leaves the copy behind under a name of the pattern the program takes for a
# leftover of a killed writer (settings/temporary_name.h), and the program's writer clears
# it once it is old enough: ten minutes, by the README.
home=$scratch/home-killed
data=$home/.local/share/bidquill
mkdir "$scratch/stalling-cp"
cat >"$scratch/stalling-cp/cp" <<'STALL'
#!/bin/sh
echo $$ >"$STALLED.new" && /bin/mv "$STALLED.new" "$STALLED"
exec sleep 600
STALL
chmod +x "$scratch/stalling-cp/cp"
STALLED=$scratch/stalled HOME=$home XDG_DATA_HOME= REPORT=/dev/null \
    PATH=$scratch/stalling-cp:$PATH "$prefix/bin/bidquill-launch" 2>/dev/null &
killed=$!
check "killed launcher: its copy begins" within 30 test -s "$scratch/stalled"
kill -KILL "$killed"
wait "$killed"
check "killed launcher: ended by the signal" test $? -eq $((128 + 9))
[ -s "$scratch/stalled" ] && kill "$(cat "$scratch/stalled")"
leftovers=()
for entry in "$data"/.setting.dat.tmp-*; do
    [ -e "$entry" ] && leftovers+=("$entry")
done
check "killed launcher: leaves its copy" test "${#leftovers[@]}" -eq 1
leftover=${leftovers[0]:-none}
check "killed launcher: the copy's name is of the program's pattern" \
    grep -qxE '\.setting\.dat\.tmp-[0-9A-Za-z]{12}' <<<"${leftover##*/}"
check "killed launcher: no settings file in place" test ! -e "$data/setting.dat"
touch -d '1 hour ago' "$leftover"
"$settings_command" --file "$data/setting.dat" reset >/dev/null
check "killed launcher: the settings command writes the defaults" cmp -s "$defaults" "$data/setting.dat"
check "killed launcher: and clears the old copy" test ! -e "$leftover"
check "killed launcher: nothing else there" test "$(ls -A "$data")" = setting.dat

# The recovery steps of the README, as written there: whatever is wrong with the settings
# file, remove it and start again through the launcher, which puts the defaults back.
home=$scratch/home7
data=$home/.local/share/bidquill
HOME=$home XDG_DATA_HOME= REPORT=/dev/null "$prefix/bin/bidquill-launch"
for damage in short unreadable directory; do
    case $damage in
    short) head -c 40 "$defaults" >"$data/setting.dat" ;;         # "Read beyond end of file."
    unreadable) chmod 0000 "$data/setting.dat" ;;                 # "File access denied."
    directory) rm -f "$data/setting.dat" && mkdir "$data/setting.dat" ;; # "File access denied."
    esac
    # The step, literally:
    HOME=$home sh -c 'mv ~/.local/share/bidquill/setting.dat ~/.local/share/bidquill/setting.dat.broken'
    rm -f "$scratch/loaded"
    HOME=$home XDG_DATA_HOME= REPORT=/dev/null LOADED=$scratch/loaded "$prefix/bin/bidquill-launch"
    check "recovery from a $damage file: the program finds the defaults" cmp -s "$defaults" "$scratch/loaded"
    check "recovery from a $damage file: the old one kept aside" test -e "$data/setting.dat.broken"
    chmod -R u+rwx "$data/setting.dat.broken"
    rm -rf "$data/setting.dat.broken"
done

summary
