#!/usr/bin/env bash
# Builds the Debian package quillfen1_<version>_<arch>.deb from a Release build
# of the program in build-package/ and leaves it there; prints its path. The
# Wayland smoke test's driver is built beside it with the same flags, for
# tests/package/check_package.sh; it is not in the package.
#   scripts/package.sh
# Install it with: sudo apt install ./build-package/quillfen1_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
dir=build-package
# Debian's own compiler and linker flags, with all its hardening (fortify,
# stack protector, position-independent code, read-only relocations bound at
# start).
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
    -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" \
    -DQUILLFEN_PACKAGE=ON -DQUILLFEN_TESTS=ON >/dev/null
cmake --build "$dir" --parallel "$(nproc)" \
    --target quillfen1 quillfen1-speech quillfen1-wayland-driver manual_page package_changelog catalogues
rm -f "$dir"/quillfen1_*.deb
(cd "$dir" && cpack -G DEB >/dev/null)
ls "$dir"/quillfen1_*.deb
