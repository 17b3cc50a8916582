#!/usr/bin/env bash
# Checks the browser edition: installs what it needs (emscripten, chromium,
# node and npm from Debian; playwright-core from npm as the lockfile pins it,
# no browser ever downloaded), builds it, runs the toolkit-free tests and the
# scenario runner under node, the differential test of the number conversions
# natively, and replays every scenario file through the page in Chromium.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh emscripten chromium nodejs
# Debian's nodejs comes without npm; other builds of node bring their own.
command -v npm >/dev/null || scripts/install-deps.sh npm
export NODE_PATH=/usr/share/nodejs PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1
jobs=$(nproc)

echo "== web: npm packages"
(cd tools/web && npm ci --no-audit --no-fund --loglevel=error)

echo "== web: build"
scripts/web.sh --build
cmake --build build-web/wasm --parallel "$jobs"

echo "== web: tests under node"
ctest --test-dir build-web/wasm --output-on-failure --parallel "$jobs"

echo "== web: number conversions, library against fallback"
if [ ! -x build/bin/engine_tests ]; then
    cmake -S . -B build-web/native -DQUILLFEN_WITH_QT=OFF -DQUILLFEN_WERROR=ON >/dev/null
    cmake --build build-web/native --parallel "$jobs" --target engine_tests
    native=build-web/native
else
    native=build
fi
"$native/bin/engine_tests" --gtest_filter='FloatChars*' --gtest_brief=1

echo "== web: scenario files through Chromium"
tools/web/play-scenarios tests/scenarios/*.scn

echo "== web: keyboard, announcements, offline, single file"
tools/web/check-page
