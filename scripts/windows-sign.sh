#!/usr/bin/env bash
# Signs Windows files in place with Authenticode (SHA-256) through Debian's
# osslsigncode, with the certificate and key of a PKCS#12 file:
#   QUILLFEN_SIGN_PKCS12=FILE.p12 QUILLFEN_SIGN_PASSWORD_FILE=FILE \
#   [QUILLFEN_SIGN_TIMESTAMP=URL] scripts/windows-sign.sh FILE...
# The password is read from its file, never from the command line, so that
# no process listing shows it. With a time-stamp server the signature stays
# valid after the certificate expires. scripts/windows-package.sh calls this
# for each program and library, the NSIS uninstaller, the installers.
set -euo pipefail
: "${QUILLFEN_SIGN_PKCS12:?names the PKCS#12 file of the certificate}"
: "${QUILLFEN_SIGN_PASSWORD_FILE:?names the file holding its password}"
timestamp=()
[ -n "${QUILLFEN_SIGN_TIMESTAMP:-}" ] && timestamp=(-ts "$QUILLFEN_SIGN_TIMESTAMP")
for file in "$@"; do
    signed=$file.signing
    rm -f "$signed"
    if ! osslsigncode sign -pkcs12 "$QUILLFEN_SIGN_PKCS12" -readpass "$QUILLFEN_SIGN_PASSWORD_FILE" \
        -h sha256 -n "Quillfen 1" -i "https://www.marlowick.example.com/" "${timestamp[@]}" \
        -in "$file" -out "$signed" >"$signed.log" 2>&1; then
        echo "windows-sign: $file could not be signed:" >&2
        cat "$signed.log" >&2
        rm -f "$signed" "$signed.log"
        exit 1
    fi
    rm -f "$signed.log"
    chmod --reference="$file" "$signed"
    mv "$signed" "$file"
done
