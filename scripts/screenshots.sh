#!/usr/bin/env bash
# Remakes the front page's pictures in docs/images/ with the project's own
# screenshot tools: the Type 1 screen with a problem drawn, on the desktop (the
# compositor's picture of the application in the Wayland smoke test) and in
# the browser (tools/web/screenshots in Chromium). Builds what they need. Run
# it when the screens change, and commit the pictures.
#   scripts/screenshots.sh
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
export NODE_PATH=/usr/share/nodejs PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

echo "== desktop"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLFEN_TESTS=ON >/dev/null
cmake --build build --parallel "$(nproc)" --target program quillfen1-wayland-driver
SMOKE_SHOT=$scratch/desktop.png \
    tests/smoke/wayland_smoke.sh build/bin/quillfen1 build/bin/quillfen1-wayland-driver

echo "== browser"
command -v npm >/dev/null || scripts/install-deps.sh npm
(cd tools/web && npm ci --no-audit --no-fund --loglevel=error)
scripts/web.sh --build
tools/web/screenshots "$scratch/browser"

mkdir -p docs/images
cp "$scratch/desktop.png" docs/images/desktop-type1.png
cp "$scratch/browser/frmType1-problem.png" docs/images/browser-type1.png
ls -l docs/images/desktop-type1.png docs/images/browser-type1.png
