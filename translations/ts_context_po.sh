#!/bin/sh
# Writes the texts of one context of a Qt Linguist file (.ts) as a gettext catalogue source
# (.po) without message contexts, for gettext's msgfmt: the desktop entry's and the AppStream
# file's merges (msgfmt --desktop, --xml) look each text up without one, and so does the
# launcher's gettext. With "english", each text is its own translation.
# Usage: ts_context_po.sh LCONVERT TS CONTEXT OUTPUT [english]
set -eu
lconvert=$1 ts=$2 context=$3 output=$4 english=${5:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if [ "$english" = english ]; then
    "$lconvert" -drop-translations -target-language en -i "$ts" -o "$work/all.po"
else
    "$lconvert" -i "$ts" -o "$work/all.po"
fi
# lconvert writes a message's context as "CONTEXT|DISAMBIGUATION"; these texts have none.
msggrep --msgctxt --extended-regexp --regexp="^$context[|]\$" -o "$work/context.po" "$work/all.po"
sed "/^msgctxt \"$context|\"\$/d" "$work/context.po" >"$work/plain.po"
if [ "$english" = english ]; then
    msgen -o "$output" "$work/plain.po"
else
    cp "$work/plain.po" "$output"
fi
