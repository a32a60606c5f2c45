#!/usr/bin/env bash
# Fails on a reason for a failure (IOError::Because) or a message of the settings file and the
# pricing core given as a bare literal: each is declared once, where it is raised, inside its
# translation marker (QT_TRANSLATE_NOOP("Reasons", ...) or ("Errors", ...)), so that lupdate
# collects it and a window shows it in the program's language. A bare one would show in
# English whatever the language.
# Usage: reasons_check.sh SOURCE_ROOT
set -euo pipefail
root=$1
cd "$root"
status=0
# Whole files at a time (-z), so that a literal on the line after "Because(" is seen too.
bare=$(grep -rlzE --include='*.cpp' --include='*.h' 'Because\(\s*"' settings factors || true)
if [ -n "$bare" ]; then
    printf 'reasons without their translation marker in:\n%s\n' "$bare"
    status=1
fi
bare=$(grep -rnE --include='*.cpp' --include='*.h' 'runtime_error\(\s*"|^\s*return "[A-Z][^"]*";' \
    pricing settings/io_error.cpp settings/settings_file.h || true)
if [ -n "$bare" ]; then
    printf 'messages without their translation marker:\n%s\n' "$bare"
    status=1
fi
marked=$(grep -rhoE --include='*.cpp' --include='*.h' 'QT_TRANSLATE_NOOP\("Reasons",' settings factors |
    wc -l)
[ "$marked" -gt 0 ] || { echo "no reasons found in the sources"; exit 1; }
[ "$status" -eq 0 ] && echo "$marked reasons and every message marked for translation"
exit "$status"
