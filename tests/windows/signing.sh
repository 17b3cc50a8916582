#!/usr/bin/env bash
# Signing, checked with a throwaway certificate authority and a code-signing
# certificate it issued, both made here with openssl:
#   signing.sh BUILD-DIR WORK-DIR
# The build is packaged without a certificate (nothing signed, and said so),
# then with the test's certificate: each program and library of the folder,
# the installer and the Windows Installer package are signed by that
# certificate (osslsigncode verify -CAfile), and a signed file changed
# afterwards is rejected. The signed installer and package are left in
# BUILD-DIR, and the authority's certificate in WORK-DIR/ca.pem, for the
# walk-through, which installs the installer, to check the installed files
# and the uninstaller the installer writes.
set -u
build=$(realpath "${1:?usage: signing.sh BUILD-DIR WORK-DIR}")
work=$(realpath -m "${2:?}")
here=$(cd "$(dirname "$0")/../.." && pwd)
failures=0
fail() { echo "signing: $*"; failures=$((failures + 1)); }
verified() { osslsigncode verify -CAfile "$work/ca.pem" -in "$1" >"$work/verify.log" 2>&1; }

rm -rf "$work"
mkdir -p "$work"
cd "$work" || exit 1
# The authority, and the signer's certificate for code signing, valid for
# two days; the key's password in a file of its own.
openssl req -x509 -newkey rsa:2048 -nodes -keyout ca.key -out ca.pem -days 2 \
    -subj "/CN=Quillfen test authority" -addext "basicConstraints=critical,CA:TRUE" \
    -addext "keyUsage=critical,keyCertSign,cRLSign" 2>/dev/null &&
    openssl req -newkey rsa:2048 -nodes -keyout signer.key -out signer.csr \
        -subj "/CN=Quillfen test signer" 2>/dev/null &&
    printf '%s\n' 'basicConstraints=CA:FALSE' 'keyUsage=critical,digitalSignature' \
        'extendedKeyUsage=codeSigning' >signer.ext &&
    openssl x509 -req -in signer.csr -CA ca.pem -CAkey ca.key -CAcreateserial -days 2 \
        -extfile signer.ext -out signer.pem 2>/dev/null &&
    openssl rand -hex 16 >password &&
    openssl pkcs12 -export -inkey signer.key -in signer.pem -certfile ca.pem -out signer.p12 \
        -passout file:password ||
    { echo "signing: the test's certificates could not be made"; exit 1; }
cd "$here" || exit 1
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
setup=$build/quillfen1-$version-setup.exe
msi=$build/quillfen1-$version-x64.msi
stage=$build/staging/Quillfen1

# Without a certificate: nothing signed, and said so.
scripts/windows-package.sh "$build" >"$work/unsigned.log" 2>&1 || { cat "$work/unsigned.log"; exit 1; }
grep -q 'no certificate given: nothing is signed' "$work/unsigned.log" || fail "an unsigned build does not say so"
verified "$setup" && fail "the installer is signed without a certificate"
verified "$msi" && fail "the package is signed without a certificate"
verified "$stage/quillfen1.exe" && fail "the program is signed without a certificate"

# With the certificate.
scripts/windows-package.sh --certificate "$work/signer.p12" --password-file "$work/password" \
    "$build" >"$work/signed.log" 2>&1 || { cat "$work/signed.log"; exit 1; }
grep -q "signing with $work/signer.p12" "$work/signed.log" || fail "the signed build does not say so"
grep -qF "$(cat "$work/password")" "$work/signed.log" && fail "the password is in the packaging's output"
mapfile -t files < <(find "$stage" -type f \( -name '*.exe' -o -name '*.dll' \) | LC_ALL=C sort)
[ "${#files[@]}" -ge 5 ] || fail "only ${#files[@]} programs and libraries in $stage"
for file in "${files[@]}" "$setup" "$msi"; do
    verified "$file" || fail "${file#"$build"/} is not signed by the test's certificate: $(tail -3 "$work/verify.log")"
done
# A signed file changed afterwards is rejected.
cp "$stage/quillfen1.exe" "$work/changed.exe"
printf 'X' | dd of="$work/changed.exe" bs=1 seek=4096 conv=notrunc 2>/dev/null
verified "$work/changed.exe" && fail "a signed program changed after signing is still accepted"

[ "$failures" -eq 0 ] || exit 1
echo "signing: unsigned without a certificate; with one, ${#files[@]} programs and libraries, the installer and the package signed and verified; a changed file rejected"
