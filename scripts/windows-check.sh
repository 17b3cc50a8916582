#!/usr/bin/env bash
# Cross-builds the toolkit-free code, the scenario runner and the GoogleTest
# tests for 64-bit Windows with MinGW-w64 (warnings as errors), then runs every
# test and scenario file under Wine through ctest, in a private Wine prefix.
#   scripts/windows-check.sh [BUILD_DIR]      # default build-windows
# The prefix lives in BUILD_DIR/wineprefix and is made once; the registry test
# writes its keys there, never in the user's own ~/.wine.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-windows}
jobs=$(nproc)

scripts/install-deps.sh cmake make g++-mingw-w64-x86-64 mingw-w64 googletest wine64 wine

elapsed() { echo "$(($(date +%s) - $1)) s"; }
start=$(date +%s)

cmake -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLFEN_WERROR=ON -DQUILLFEN_WITH_QT=OFF \
    -DQUILLFEN_GTEST_SOURCE=/usr/src/googletest >/dev/null
cmake --build "$build" --parallel "$jobs"
echo "windows: cross build took $(elapsed "$start")"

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
timeout 900 ctest --test-dir "$build" --output-on-failure --parallel "$jobs" --timeout 120
echo "windows: tests under Wine took $(elapsed "$step"); in all $(elapsed "$start")"
