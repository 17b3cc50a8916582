#!/usr/bin/env bash
# The program for 64-bit Windows, built and proven under Wine.
#   scripts/windows-check.sh [BUILD_DIR]      # default build-windows
# By default: the toolkit-free code, the scenario runner and the GoogleTest
# tests are cross-built with MinGW-w64 (warnings as errors), and every test and
# scenario file runs under Wine through ctest, in a private Wine prefix.
# With QUILLFEN_WINDOWS_QT=1, the whole program as well (docs/windows.md):
#   1. Qt for Windows, built once from Debian's source into a cache
#      (scripts/windows-qt.sh);
#   2. the program cross-built with the rest, and the tests run as above;
#   3. the installer, the Windows Installer package, the portable zip and the
#      Group Policy templates (scripts/windows-package.sh), unsigned and signed
#      with a throwaway certificate (tests/windows/signing.sh); the package
#      installed, upgraded and removed under Wine (tests/windows/msi.sh);
#   4. the Qt tests on Qt's windows platform under Wine, in a virtual display
#      (tests/windows/qt_tests.sh);
#   5. the installer and the installed program driven with real input in a
#      virtual display, in a fresh Wine prefix (tests/windows/installed_program.sh);
#      WINDOWS_SHOTS=DIR keeps a screenshot of each screen.
# The prefixes live in BUILD_DIR, never in the user's own ~/.wine.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-windows}
jobs=$(nproc)

scripts/install-deps.sh cmake make g++-mingw-w64-x86-64 mingw-w64 googletest wine64 wine osslsigncode wixl msitools \
    fonts-wine nsis librsvg2-bin icoutils xvfb xdotool x11-utils imagemagick \
    tesseract-ocr tesseract-ocr-eng

elapsed() { echo "$(($(date +%s) - $1)) s"; }
start=$(date +%s)

with_qt=${QUILLFEN_WINDOWS_QT:-0}
toolchain=$PWD/cmake/mingw-w64-x86_64.cmake
chainload=()
if [ "$with_qt" = 1 ]; then
    qt=$(scripts/windows-qt.sh | tail -1)
    echo "windows: Qt for Windows ready after $(elapsed "$start")"
    # Qt's toolchain file adds its prefix to the places searched and then
    # loads the project's own MinGW-w64 toolchain.
    chainload=(-DQT_CHAINLOAD_TOOLCHAIN_FILE="$toolchain")
    toolchain=$qt/lib/cmake/Qt6/qt.toolchain.cmake
    with_qt=ON
else
    with_qt=OFF
fi
# A build folder set up with another toolchain is set up anew.
if [ -f "$build/CMakeCache.txt" ] &&
    ! grep -qxF "CMAKE_TOOLCHAIN_FILE:FILEPATH=$toolchain" "$build/CMakeCache.txt"; then
    rm -rf "$build/CMakeCache.txt" "$build/CMakeFiles"
fi
step=$(date +%s)
cmake -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" "${chainload[@]}" \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLFEN_WERROR=ON -DQUILLFEN_WITH_QT="$with_qt" \
    -DQUILLFEN_GTEST_SOURCE=/usr/src/googletest >/dev/null
cmake --build "$build" --parallel "$jobs"
echo "windows: cross build took $(elapsed "$step")"

# Wine without a display, without its own chatter, and without offering to
# fetch Mono or Gecko, which nothing here needs.
unset DISPLAY WAYLAND_DISPLAY
export WINEPREFIX="$PWD/$build/wineprefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export WINEARCH=win64
step=$(date +%s)
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    timeout 300 wineboot -i
    timeout 120 wineserver -w
    echo "windows: new Wine prefix took $(elapsed "$step")"
fi

# One server for the whole run, so each test starts Wine in a moment; it is
# ended however the run ends.
wineserver -p || true  # one may be running already
trap 'wineserver -k 2>/dev/null || true' EXIT
timeout 120 wine cmd.exe /c exit 0  # a first start, so listing the cases waits for nothing
step=$(date +%s)
# A test whose process Wine ends at once, before it has run (seen now and
# then on a loaded machine: no output, 0.00 s), is started once more.
timeout 900 ctest --test-dir "$build" --output-on-failure --parallel "$jobs" --timeout 120 \
    --repeat until-pass:2
echo "windows: tests under Wine took $(elapsed "$step")"
wineserver -k 2>/dev/null || true
if [ "$with_qt" = OFF ]; then
    echo "windows: in all $(elapsed "$start")"
    exit 0
fi

step=$(date +%s)
# Packaged unsigned, then signed with a throwaway certificate of the test's
# own (tests/windows/signing.sh); the walk-through installs the signed one.
tests/windows/signing.sh "$build" "$build/signing"
echo "windows: installer, package and zip, unsigned and signed, took $(elapsed "$step")"

step=$(date +%s)
timeout 600 tests/windows/msi.sh "$build" "$build/wine-msi"
echo "windows: the Windows Installer package under Wine took $(elapsed "$step")"

step=$(date +%s)
timeout 900 tests/windows/qt_tests.sh "$build" "$build/staging/Quillfen1" "$build/wine-qt-tests"
echo "windows: the Qt tests on the windows platform under Wine took $(elapsed "$step")"

step=$(date +%s)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
SIGNED_BY=$build/signing/ca.pem MSI=$build/quillfen1-$version-x64.msi \
    timeout 720 tests/windows/installed_program.sh "$build/quillfen1-$version-setup.exe" \
    "$build/bin/start_probe.exe" "$build/wine-installed" ${WINDOWS_SHOTS:-}
echo "windows: the installed program under Wine took $(elapsed "$step"); in all $(elapsed "$start")"
