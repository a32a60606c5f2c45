#!/usr/bin/env bash
# Authenticode signing (scripts/windows/authenticode.sh) of a small Windows program built here
# with MinGW-w64, with a throw-away certificate authority and code-signing certificate made
# here by openssl: the signature verifies against that authority and no other; a damaged
# program, a damaged signature and an unsigned program fail; signing fails whole on a missing
# key or an unreachable time-stamping address; the same program signed at another time is the
# same with its signature removed, and a changed one is not, alone and inside a zip.
# Usage: authenticode_test.sh AUTHENTICODE_SH
set -uo pipefail
authenticode=$(realpath "$1")
. "$(dirname "$(realpath "$0")")/../packaging/check.sh"
scratch=$(mktemp -d "${TMPDIR:-/tmp}/bidquill-authenticode-XXXXXX")
trap 'rm -rf "$scratch"' EXIT
cd "$scratch" || exit 1
unset BIDQUILL_WINDOWS_TIMESTAMP
fails() { ! "$@" >/dev/null 2>&1; }

# The authority, the code-signing certificate it issues, and another authority.
authority() { # NAME
    openssl req -x509 -newkey rsa:2048 -nodes -keyout "$1.key" -out "$1.pem" -days 2 \
        -subj "/CN=Bidquill Test $1" -addext basicConstraints=critical,CA:TRUE \
        -addext keyUsage=critical,keyCertSign,cRLSign 2>/dev/null
}
authority ca && authority other-ca || { echo "FAILED: no throw-away authority"; exit 1; }
openssl req -newkey rsa:2048 -nodes -keyout code.key -out code.csr -subj "/CN=Bidquill Test Signer" \
    2>/dev/null
printf 'basicConstraints=CA:FALSE\nkeyUsage=critical,digitalSignature\nextendedKeyUsage=codeSigning\n' >ext
openssl x509 -req -in code.csr -CA ca.pem -CAkey ca.key -CAcreateserial -days 2 -extfile ext \
    -out code.pem 2>/dev/null || { echo "FAILED: no throw-away certificate"; exit 1; }
export BIDQUILL_WINDOWS_CERT=$scratch/code.pem BIDQUILL_WINDOWS_KEY=$scratch/code.key

# The program, and one that differs from it in one constant.
for n in 1 2; do
    printf 'int main(void) { return %d; }\n' "$n" >"p$n.c"
    x86_64-w64-mingw32-gcc -O2 -s -o "p$n.exe" "p$n.c" || { echo "FAILED: no Windows program"; exit 1; }
done
verify() { # FILE [AUTHORITY]
    osslsigncode verify -CAfile "$scratch/${2:-ca}.pem" -in "$1" >"$scratch/verify.log" 2>&1
}
sign() { SOURCE_DATE_EPOCH=${epoch:-1700000000} "$authenticode" sign "$@" 2>"$scratch/sign.log"; }

check "the unsigned program fails verification" fails verify p1.exe
cp p1.exe signed.exe
check "the program is signed" sign signed.exe
check "its signature verifies against the authority" verify signed.exe
check "by the signer's certificate" grep -q 'Subject: /CN=Bidquill Test Signer' verify.log
check "with SHA-256" grep -q 'Message digest algorithm  : SHA256' verify.log
check "not against another authority" fails verify signed.exe other-ca
check "the signature is removed again" "$authenticode" unsigned signed.exe removed.exe
check "without it the program fails verification" fails verify removed.exe

# One byte changed in the program's code (its first section, after the headers), and one in
# the signature at the end of the file.
damage() { # FILE OFFSET OUT
    python3 - "$@" <<'EOF'
import sys
data = bytearray(open(sys.argv[1], "rb").read())
at = int(sys.argv[2]) % len(data)
data[at] ^= 0x01
open(sys.argv[3], "wb").write(bytes(data))
EOF
}
size=$(stat -c %s signed.exe)
damage signed.exe 1100 code-damaged.exe
damage signed.exe $((size - 300)) signature-damaged.exe
check "a program damaged after signing fails verification" fails verify code-damaged.exe
check "a damaged signature fails verification" fails verify signature-damaged.exe

# Signing fails whole, the file left as it was: no key, a key that cannot be read, a
# time-stamping address that does not answer.
cp p1.exe keep.exe
check "signing without a key fails" fails env -u BIDQUILL_WINDOWS_KEY "$authenticode" sign keep.exe
check "signing with a missing key fails" fails env BIDQUILL_WINDOWS_KEY="$scratch/none.key" "$authenticode" sign keep.exe
check "signing with an unanswered time-stamping address fails" \
    fails env BIDQUILL_WINDOWS_TIMESTAMP=http://127.0.0.1:9/ "$authenticode" sign keep.exe
check "and leaves the program unsigned and unchanged" cmp -s p1.exe keep.exe
check "and nothing beside it" test "$(ls -A | grep -c '^\.signing')" -eq 0
check "the check of the certificate and key passes with both" "$authenticode" check
check "and fails with only the certificate" fails env -u BIDQUILL_WINDOWS_KEY "$authenticode" check

# The same program signed at another time: other bytes, the same without signatures; a
# changed program is not the same. The same in zips of them.
cp p1.exe later.exe
epoch=1800000000 sign later.exe
cp p2.exe changed.exe
sign changed.exe
check "signed at another time, the bytes differ" fails cmp -s signed.exe later.exe
cp p1.exe again.exe
sign again.exe
check "signed at the same time, the bytes are the same" cmp -s signed.exe again.exe
check "signed at another time, the same without signatures" "$authenticode" same signed.exe later.exe
check "signed and unsigned, the same without signatures" "$authenticode" same p1.exe signed.exe
check "a changed program is not the same" fails "$authenticode" same signed.exe changed.exe
for name in one later changed; do
    mkdir -p "zip-$name/app"
    echo "readme" >"zip-$name/app/README.txt"
done
cp signed.exe zip-one/app/bidquill.exe
cp later.exe zip-later/app/bidquill.exe
cp changed.exe zip-changed/app/bidquill.exe
for name in one later changed; do
    (cd "zip-$name" && zip -q -X -r "../$name.zip" app)
done
check "zips of programs signed at other times are the same" "$authenticode" same one.zip later.zip
check "a zip of a changed program is not the same" fails "$authenticode" same one.zip changed.zip
echo "another readme" >zip-later/app/README.txt
(cd zip-later && rm -f ../later.zip && zip -q -X -r ../later.zip app)
check "a zip with another file changed is not the same" fails "$authenticode" same one.zip later.zip

summary
