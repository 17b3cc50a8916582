#!/usr/bin/env bash
# Builds the Windows Installer package from a staged Windows folder with
# Debian's wixl (package/windows/quillfen1.wxs and the folder's file list):
#   scripts/windows-msi.sh STAGE ICON VERSION PACKAGE-BUILD OUT.msi
# VERSION is the program's (3.0.0). The package's own version is
# MAJOR.MINOR.PACKAGE-BUILD of it (3.0.7): Windows Installer upgrades an
# installed package only when one of the first three fields rises, so every
# release raises PACKAGE-BUILD (package/windows/package-build, or
# scripts/windows-package.sh --package-build N). scripts/windows-package.sh
# calls this; so does the test that upgrades from an older package.
set -euo pipefail
stage=$(realpath "${1:?usage: windows-msi.sh STAGE ICON VERSION PACKAGE-BUILD OUT.msi}")
icon=$(realpath "${2:?}")
version=${3:?}
build_number=${4:?}
out=$(realpath -m "${5:?}")
here=$(cd "$(dirname "$0")/.." && pwd)
[[ $build_number =~ ^[0-9]+$ ]] && [ "$build_number" -le 65535 ] ||
    { echo "windows-msi: the package build $build_number is not a number from 0 to 65535" >&2; exit 2; }
product_version=$(cut -d. -f1,2 <<<"$version").$build_number

# wixl reads its sources by paths relative to where it runs.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
ln -s "$stage" "$work/stage"
cp "$icon" "$work/quillfen1.ico"
cp "$here/package/windows/quillfen1.wxs" "$work/"
cd "$work"
# The files, a component each, grouped by folder.
find -L stage -type f -printf '%h\t%p\n' | LC_ALL=C sort | cut -f2 |
    wixl-heat -p stage/ --directory-ref INSTALLDIR --component-group ProgramFiles \
        --var var.Stage --win64 >files.wxs
wixl -a x64 -D Version="$version" -D ProductVersion="$product_version" -D Stage=stage \
    -D Win64=yes -D Icon=quillfen1.ico -o package.msi quillfen1.wxs files.wxs
# Each setting's component is installed only while its property has a value
# (a component condition, which wixl does not write).
for component in $(msiinfo export package.msi Component | awk -F'\t' '$1 ~ /^Setting_[A-Z_]+$/ { print $1 }'); do
    msibuild package.msi -q "UPDATE \`Component\` SET \`Condition\` = '${component#Setting_}' WHERE \`Component\` = '$component'"
done
mv package.msi "$out"
echo "windows-msi: $out, package version $product_version"
