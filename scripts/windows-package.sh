#!/usr/bin/env bash
# Makes what a school installs on Windows from a built Windows cross build
# (scripts/windows-check.sh configures and builds one):
#   BUILD_DIR/quillfen1-VERSION-setup.exe        the installer (NSIS)
#   BUILD_DIR/quillfen1-VERSION-windows-x64.zip  the portable folder
#   scripts/windows-package.sh [BUILD_DIR]       # default build-windows
# Both hold the folder that CMake's install rules make, with the program and
# its DLLs stripped of their symbols.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-windows}
build=$(cd "$build" && pwd)

scripts/install-deps.sh nsis binutils-mingw-w64-x86-64 cmake

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[ -n "$version" ] || { echo "windows-package: $build is not a configured build" >&2; exit 1; }
staging=$build/staging
stage=$staging/Quillfen1
rm -rf "$staging"
cmake --install "$build" --prefix "$stage" >/dev/null
find "$stage" -type f \( -name '*.exe' -o -name '*.dll' \) \
    -exec x86_64-w64-mingw32-strip --strip-unneeded {} +

# The uninstaller deletes the installed files by name, listed from the folder.
files=$staging/files.nsh
{
    (cd "$stage" && find . -type f | LC_ALL=C sort) |
        sed 's|^\./||; s|/|\\|g; s|.*|Delete "$INSTDIR\\&"|'
    (cd "$stage" && find . -mindepth 1 -type d | LC_ALL=C sort -r) |
        sed 's|^\./||; s|/|\\|g; s|.*|RMDir "$INSTDIR\\&"|'
} >"$files"

setup=$build/quillfen1-$version-setup.exe
makensis -V2 -DVERSION="$version" -DSTAGE="$stage" -DFILES="$files" \
    -DICON="$build/package/windows/quillfen1.ico" -DOUTFILE="$setup" \
    package/windows/quillfen1.nsi

zip=$build/quillfen1-$version-windows-x64.zip
rm -f "$zip"
(cd "$staging" && cmake -E tar cf "$zip" --format=zip Quillfen1)
echo "windows-package: $(du -h "$setup" | cut -f1) $setup"
echo "windows-package: $(du -h "$zip" | cut -f1) $zip"
