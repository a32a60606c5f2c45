#!/usr/bin/env bash
# The release's signature (scripts/release/sign.sh) with a throw-away key made here, in a
# keyring of its own: a user with only the public key verifies SHA256SUMS with it, a changed
# SHA256SUMS fails, and a key gpg does not have leaves no signature, not even an old one.
# Usage: sign_test.sh SIGN_SH
set -u
sign=$(realpath "$1")
. "$(dirname "$0")/../packaging/check.sh"
scratch=$(mktemp -d "${TMPDIR:-/tmp}/bidquill-sign-XXXXXX")
export GNUPGHOME=$scratch/signer
cleanup() {
    GNUPGHOME=$scratch/signer gpgconf --kill gpg-agent 2>/dev/null
    GNUPGHOME=$scratch/user gpgconf --kill gpg-agent 2>/dev/null
    rm -rf "$scratch"
}
trap cleanup EXIT
fails() { ! "$@" 2>/dev/null; }
mkdir -m 700 "$scratch/signer" "$scratch/user"
gpg --batch --quiet --passphrase '' --quick-gen-key 'Bidquill Test <test@bidquill.example>' \
    ed25519 sign never 2>/dev/null || { echo "FAILED: no throw-away key"; exit 1; }
key=$(gpg --batch --with-colons --list-secret-keys | awk -F: '$1 == "fpr" { print $10; exit }')
gpg --batch --armor --export "$key" >"$scratch/public.asc"

release=$scratch/release
mkdir "$release"
printf 'hello\n' >"$release/bidquill-9.9.9.tar.xz"
(cd "$release" && sha256sum bidquill-9.9.9.tar.xz >SHA256SUMS)
check "sign.sh signs with the key" "$sign" "$release" "$key"
check "the signature is SHA256SUMS.asc, armoured" grep -q '^-----BEGIN PGP SIGNATURE-----$' "$release/SHA256SUMS.asc"
check "nothing else is left beside it" test "$(ls -A "$release" | tr '\n' ' ')" = "SHA256SUMS SHA256SUMS.asc bidquill-9.9.9.tar.xz "
# A user's keyring holding the public key alone.
GNUPGHOME=$scratch/user gpg --batch --quiet --import "$scratch/public.asc" 2>/dev/null
verify() { GNUPGHOME=$scratch/user gpg --batch --status-fd 1 --verify "$release/SHA256SUMS.asc" "$release/SHA256SUMS" 2>/dev/null | grep -q "^\[GNUPG:\] VALIDSIG $key "; }
check "a user with the public key verifies SHA256SUMS" verify
check "and then the files" bash -c "cd '$release' && sha256sum --quiet -c SHA256SUMS"
cp "$release/SHA256SUMS" "$scratch/SHA256SUMS.good"
sed -i 's/^./0/' "$release/SHA256SUMS"
check "a changed SHA256SUMS fails" fails verify
cp "$scratch/SHA256SUMS.good" "$release/SHA256SUMS"

# A key gpg does not have: a failure, and the earlier signature is gone, not kept as if new.
check "an unknown key fails" fails "$sign" "$release" 0000000000000000000000000000000000000000
check "no signature is left" test ! -e "$release/SHA256SUMS.asc"
check "nor a partial one" test "$(ls -A "$release" | tr '\n' ' ')" = "SHA256SUMS bidquill-9.9.9.tar.xz "
rm "$release/SHA256SUMS"
check "without SHA256SUMS it fails" fails "$sign" "$release" "$key"
summary
