#!/usr/bin/env bash
# Makes what a school installs on Windows from a built Windows cross build
# (scripts/windows-check.sh configures and builds one):
#   BUILD_DIR/quillfen1-VERSION-setup.exe        the installer (NSIS)
#   BUILD_DIR/quillfen1-VERSION-x64.msi          the Windows Installer package
#   BUILD_DIR/quillfen1-VERSION-windows-x64.zip  the portable folder
#   BUILD_DIR/quillfen1-VERSION-policy-templates.zip
#                                                the Group Policy templates
#   scripts/windows-package.sh [SIGNING] [BUILD_DIR]    # default build-windows
# All three hold the folder that CMake's install rules make, with the program
# and its DLLs stripped of their symbols. The package's own version is
# 3.0.N, N from package/windows/package-build or --package-build N
# (scripts/windows-msi.sh says why). Signing, with a school's certificate or
# the project's (a PKCS#12 file with its key, and a file holding its
# password):
#   --certificate FILE.p12 --password-file FILE [--timestamp URL]
# signs every program and library before they are packed, the uninstaller
# inside the installer, the installer and the package (Authenticode, SHA-256,
# scripts/windows-sign.sh); with a time-stamp server's URL the signatures
# outlast the certificate. Without a certificate nothing is signed.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build-windows
certificate=
password_file=
timestamp=
package_build=$(cat package/windows/package-build)
while [ $# -gt 0 ]; do
    case $1 in
        --package-build) package_build=${2:?--package-build takes a number}; shift 2 ;;
        --certificate) certificate=$(realpath "${2:?--certificate takes a PKCS#12 file}"); shift 2 ;;
        --password-file) password_file=$(realpath "${2:?--password-file takes a file}"); shift 2 ;;
        --timestamp) timestamp=${2:?--timestamp takes a URL}; shift 2 ;;
        -*) echo "windows-package: unknown option $1" >&2; exit 2 ;;
        *) build=$1; shift ;;
    esac
done
if [ -n "$certificate" ] && [ -z "$password_file" ]; then
    echo "windows-package: --certificate needs --password-file" >&2
    exit 2
fi
build=$(cd "$build" && pwd)

scripts/install-deps.sh nsis binutils-mingw-w64-x86-64 cmake wixl msitools
[ -n "$certificate" ] && scripts/install-deps.sh osslsigncode
signer=
if [ -n "$certificate" ]; then
    export QUILLFEN_SIGN_PKCS12=$certificate QUILLFEN_SIGN_PASSWORD_FILE=$password_file
    export QUILLFEN_SIGN_TIMESTAMP=$timestamp
    signer=$PWD/scripts/windows-sign.sh
    echo "windows-package: signing with $certificate${timestamp:+, time-stamped by $timestamp}"
else
    echo "windows-package: no certificate given: nothing is signed"
fi
sign() { [ -z "$signer" ] || "$signer" "$@"; }  # FILE...: signed in place, when signing

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[ -n "$version" ] || { echo "windows-package: $build is not a configured build" >&2; exit 1; }
staging=$build/staging
stage=$staging/Quillfen1
rm -rf "$staging"
cmake --install "$build" --prefix "$stage" >/dev/null
find "$stage" -type f \( -name '*.exe' -o -name '*.dll' \) \
    -exec x86_64-w64-mingw32-strip --strip-unneeded {} +
[ -z "$signer" ] || find "$stage" -type f \( -name '*.exe' -o -name '*.dll' \) -exec "$signer" {} +

# The uninstaller deletes the installed files by name, listed from the folder.
files=$staging/files.nsh
{
    (cd "$stage" && find . -type f | LC_ALL=C sort) |
        sed 's|^\./||; s|/|\\|g; s|.*|Delete "$INSTDIR\\&"|'
    (cd "$stage" && find . -mindepth 1 -type d | LC_ALL=C sort -r) |
        sed 's|^\./||; s|/|\\|g; s|.*|RMDir "$INSTDIR\\&"|'
} >"$files"

setup=$build/quillfen1-$version-setup.exe
signing=()
[ -z "$signer" ] || signing=(-DSIGN="\"$signer\"")
makensis -V2 -DVERSION="$version" -DSTAGE="$stage" -DFILES="$files" \
    -DICON="$build/package/windows/quillfen1.ico" -DOUTFILE="$setup" "${signing[@]}" \
    package/windows/quillfen1.nsi
sign "$setup"

msi=$build/quillfen1-$version-x64.msi
scripts/windows-msi.sh "$stage" "$build/package/windows/quillfen1.ico" "$version" "$package_build" "$msi" >/dev/null
sign "$msi"

zip=$build/quillfen1-$version-windows-x64.zip
rm -f "$zip"
(cd "$staging" && cmake -E tar cf "$zip" --format=zip Quillfen1)
# The Group Policy templates, for a domain's PolicyDefinitions folder.
templates=$build/quillfen1-$version-policy-templates.zip
rm -rf "$staging/policy" "$templates"
/usr/bin/python3 tools/windows/policy_templates.py make "$staging/policy" >/dev/null
(cd "$staging/policy" && cmake -E tar cf "$templates" --format=zip -- *)

echo "windows-package: $(du -h "$setup" | cut -f1) $setup"
echo "windows-package: $(du -h "$msi" | cut -f1) $msi, package version $(cut -d. -f1,2 <<<"$version").$package_build"
echo "windows-package: $(du -h "$zip" | cut -f1) $zip"
echo "windows-package: $(du -h "$templates" | cut -f1) $templates"
