#!/usr/bin/env bash
# Lintian on the source package DSC and the binary package DEB, at every level down to
# pedantic: any tag not overridden in debian/source/lintian-overrides or
# debian/bidquill.lintian-overrides (each with its reason) fails.
# Usage: lint.sh DSC DEB
set -euo pipefail
status=0
for package in "$@"; do
    log=$(lintian --pedantic --display-info --display-experimental \
        --fail-on error,warning,info,pedantic,experimental "$package" 2>&1) || status=1
    grep -v 'running with root privileges' <<<"$log" | sed "s|^|lintian $(basename "$package"): |" || true
done
[ "$status" -eq 0 ] || { echo "lint.sh: lintian found tags that are not overridden" >&2; exit 1; }
