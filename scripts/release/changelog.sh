#!/usr/bin/env bash
# The release notes of CHANGELOG.md in other forms. A release is a "## [VERSION] - DATE"
# heading, its sections "### Added", "### Changed", "### Fixed", their entries "- ..." (an
# entry may go on over indented lines).
# Usage: changelog.sh version CHANGELOG.md             the newest release's version
#        changelog.sh debian CHANGELOG.md MAINTAINER   a Debian changelog, every release
#        changelog.sh appstream CHANGELOG.md           AppStream <release> elements, every release
#        changelog.sh notes CHANGELOG.md VERSION       that release's entry as Markdown
set -euo pipefail
format=$1
file=$2

# One line per item, tab-separated: release VERSION DATE / section NAME / entry TEXT.
items() {
    awk '
        function flush() { if (entry != "") { print "entry\t" entry; entry = "" } }
        /^## \[[^]]+\] - [0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]$/ {
            flush(); v = $2; gsub(/[][]/, "", v); print "release\t" v "\t" $4; next }
        /^### / { flush(); print "section\t" substr($0, 5); next }
        /^- / { flush(); entry = substr($0, 3); next }
        /^  +[^ ]/ && entry != "" { t = $0; sub(/^ +/, "", t); entry = entry " " t; next }
        /^ *$/ { flush(); next }
        { flush() }
        END { flush() }
    ' "$file"
}

xml() { sed -e 's/&/\&amp;/g' -e 's/</\&lt;/g' -e 's/>/\&gt;/g'; }

case $format in
version)
    items | awk -F'\t' '$1 == "release" { print $2; exit }'
    ;;
debian)
    maintainer=$3
    items | {
    while IFS=$'\t' read -r kind a b; do
        case $kind in
        release)
            [ -z "${date:-}" ] || printf '\n -- %s  %s\n\n' "$maintainer" "$date"
            printf 'bidquill (%s) unstable; urgency=medium\n' "$a"
            date=$(LC_ALL=C date -u -d "$b 12:00:00" '+%a, %d %b %Y %H:%M:%S +0000')
            ;;
        section) printf '\n  [ %s ]\n' "$a" ;;
        entry) printf '%s\n' "$a" | sed 's/`//g' | fold -s -w 74 | sed -e 's/ *$//' -e '1s/^/  * /' -e '2,$s/^/    /' ;;
        esac
    done
    [ -z "${date:-}" ] || printf '\n -- %s  %s\n' "$maintainer" "$date"
    }
    ;;
appstream)
    open= list=
    items | {
    while IFS=$'\t' read -r kind a b; do
        case $kind in
        release)
            [ -z "$list" ] || printf '        </ul>\n'
            [ -z "$open" ] || printf '      </description>\n    </release>\n'
            printf '    <release version="%s" date="%s">\n      <description>\n' "$a" "$b"
            open=yes list=
            ;;
        section)
            [ -z "$list" ] || printf '        </ul>\n'
            printf '        <p>%s</p>\n        <ul>\n' "$(xml <<<"$a")"
            list=yes
            ;;
        entry) printf '          <li>%s</li>\n' "$(sed 's/`//g' <<<"$a" | xml)" ;;
        esac
    done
    [ -z "$list" ] || printf '        </ul>\n'
    [ -z "$open" ] || printf '      </description>\n    </release>\n'
    }
    ;;
notes)
    version=$3
    awk -v v="## [$version] - " 'index($0, v) == 1 { on = 1; print; next } /^## / { on = 0 } on' "$file"
    ;;
*)
    echo "changelog.sh: unknown form $format" >&2
    exit 1
    ;;
esac
