#!/usr/bin/env bash
# Authenticode signatures of the Windows programs and the installer, with osslsigncode.
#
#   authenticode.sh sign FILE...      signs each file in place with the certificate
#                                     BIDQUILL_WINDOWS_CERT (PEM, with its chain) and the key
#                                     BIDQUILL_WINDOWS_KEY (PEM), SHA-256; with
#                                     BIDQUILL_WINDOWS_TIMESTAMP, an RFC 3161 time-stamping
#                                     address, time-stamped there. The signing time is
#                                     SOURCE_DATE_EPOCH's when set, so that the same files and
#                                     key give the same signed bytes (RSA keys; ECDSA signatures
#                                     differ each time). A file fails whole: it is replaced only
#                                     by a complete signed copy.
#   authenticode.sh check             whether the certificate and key are both given and readable
#   authenticode.sh same A B          whether A and B are the same files with their signatures
#                                     removed: Windows programs and installers, or zip archives
#                                     of them (entries compared by name and content, each
#                                     program's signature removed)
#   authenticode.sh unsigned IN OUT   IN with its signature removed (a copy when it has none)
set -euo pipefail
say() { echo "authenticode.sh: $*" >&2; }

check() {
    local cert=${BIDQUILL_WINDOWS_CERT:-} key=${BIDQUILL_WINDOWS_KEY:-}
    if [ -z "$cert" ] || [ -z "$key" ]; then
        say "signing needs both a certificate (WINDOWS_CERT) and its key (WINDOWS_KEY)"
        return 1
    fi
    [ -r "$cert" ] || { say "cannot read the certificate $cert"; return 1; }
    [ -r "$key" ] || { say "cannot read the key $key"; return 1; }
}

sign() {
    check
    local file tmp args=(-certs "$BIDQUILL_WINDOWS_CERT" -key "$BIDQUILL_WINDOWS_KEY" -h sha256
        -n Bidquill)
    [ -z "${SOURCE_DATE_EPOCH:-}" ] || args+=(-time "$SOURCE_DATE_EPOCH")
    [ -z "${BIDQUILL_WINDOWS_TIMESTAMP:-}" ] || args+=(-ts "$BIDQUILL_WINDOWS_TIMESTAMP")
    for file; do
        # osslsigncode writes only a new file: into a folder of its own beside FILE.
        work=$(mktemp -d "$(dirname "$file")/.signing-XXXXXX")
        trap 'rm -rf "$work"' EXIT
        if ! osslsigncode sign "${args[@]}" -in "$file" -out "$work/signed" >"$work/log" 2>&1; then
            cat "$work/log" >&2
            say "$file: not signed"
            return 1
        fi
        chmod --reference="$file" -- "$work/signed"
        touch -r "$file" -- "$work/signed"
        mv -f -- "$work/signed" "$file"
        rm -rf -- "$work"
        say "$file: signed"
    done
}

# Whether the file has an Authenticode signature.
signed() {
    local out
    out=$(mktemp -d)
    local status=0
    osslsigncode extract-signature -in "$1" -out "$out/signature" >/dev/null 2>&1 || status=1
    rm -rf -- "$out"
    return $status
}

unsigned() {
    if signed "$1"; then
        rm -f -- "$2"
        osslsigncode remove-signature -in "$1" -out "$2" >/dev/null 2>&1 ||
            { say "cannot remove the signature of $1"; return 1; }
    else
        cp -- "$1" "$2"
    fi
}

same() {
    local status=0
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    case $1 in
    *.zip)
        mkdir "$work/a" "$work/b"
        unzip -q "$1" -d "$work/a" && unzip -q "$2" -d "$work/b" || return 1
        local file
        while IFS= read -r -d '' file; do
            unsigned "$file" "$file.unsigned" && mv -f -- "$file.unsigned" "$file"
        done < <(find "$work/a" "$work/b" -type f -iname '*.exe' -print0)
        diff -r "$work/a" "$work/b" >/dev/null || status=1
        ;;
    *)
        unsigned "$1" "$work/a" && unsigned "$2" "$work/b" || return 1
        cmp -s "$work/a" "$work/b" || status=1
        ;;
    esac
    return $status
}

case ${1:-} in
sign) shift; sign "$@" ;;
check) check ;;
same) [ $# -eq 3 ] || { say "same needs two files"; exit 2; }; same "$2" "$3" ;;
unsigned) [ $# -eq 3 ] || { say "unsigned needs IN and OUT"; exit 2; }; unsigned "$2" "$3" ;;
*) say "usage: authenticode.sh sign FILE... | check | same A B | unsigned IN OUT"; exit 2 ;;
esac
