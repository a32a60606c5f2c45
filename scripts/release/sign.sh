#!/usr/bin/env bash
# Signs a release: DIR/SHA256SUMS.asc, gpg's detached OpenPGP signature over DIR/SHA256SUMS
# (ASCII-armoured) with the key KEY, checked against the key before it is kept. Whoever has
# the public key checks the release with
#   gpg --verify SHA256SUMS.asc SHA256SUMS && sha256sum -c SHA256SUMS
# Usage: sign.sh DIR KEY        (gpg's own GNUPGHOME, agent and pinentry)
set -euo pipefail
dir=$1
key=$2
say() { echo "sign.sh: $*" >&2; }
[ -f "$dir/SHA256SUMS" ] || { say "no $dir/SHA256SUMS to sign"; exit 1; }
# Written beside and renamed: no half-written or stale signature is ever SHA256SUMS.asc.
rm -f "$dir/SHA256SUMS.asc"
partial=$(mktemp "$dir/.SHA256SUMS.asc.XXXXXX")
trap 'rm -f "$partial"' EXIT
gpg --batch --yes --armor --local-user "$key" --detach-sign --output "$partial" "$dir/SHA256SUMS" ||
    { say "gpg could not sign with the key $key"; exit 1; }
# --status-fd: the signature is good and made by KEY (its fingerprint, or a subkey's).
status=$(gpg --batch --status-fd 1 --verify "$partial" "$dir/SHA256SUMS" 2>/dev/null) ||
    { say "the signature made with $key does not verify"; exit 1; }
fingerprints=$(gpg --batch --with-colons --fingerprint --fingerprint "$key" | awk -F: '$1 == "fpr" { print $10 }')
signer=$(awk '$2 == "VALIDSIG" { print $3 }' <<<"$status")
grep -qx -- "$signer" <<<"$fingerprints" || { say "the signature is not by $key"; exit 1; }
chmod 644 "$partial"
mv "$partial" "$dir/SHA256SUMS.asc"
echo "$dir/SHA256SUMS.asc"
