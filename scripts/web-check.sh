#!/usr/bin/env bash
# Checks the browser edition: installs what it needs (emscripten, the three
# browser engines, node and npm from Debian; puppeteer-core,
# selenium-webdriver and axe-core from npm as the lockfile pins them, no
# browser or driver ever downloaded), builds it, runs the toolkit-free tests
# and the scenario runner under node, the differential test of the number
# conversions natively, and in Chromium, Firefox and WebKit, with the site
# served under its hosting headers and security policy: replays every
# scenario file through the page, checks the page, a new build reaching a
# student who visited before, the failed starts, and axe-core's WCAG 2.2 AA
# checks; then a phone held upright, by touch.
set -euo pipefail
cd "$(dirname "$0")/.."
# locales: the German locale WebKitGTK takes its language from, compiled by
# the page check into a folder of its own; zbar-tools reads the teacher's
# page's QR code; libxml2-utils' xmllint validates the SCORM manifests.
scripts/install-deps.sh emscripten esbuild chromium firefox-esr webkit2gtk-driver xvfb xauth nodejs librsvg2-bin imagemagick nginx \
    apache2 locales zbar-tools libxml2-utils
# Debian's nodejs comes without npm; other builds of node bring their own.
command -v npm >/dev/null || scripts/install-deps.sh npm
export NODE_PATH=/usr/share/nodejs PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 PUPPETEER_SKIP_DOWNLOAD=1 SE_OFFLINE=true
jobs=$(nproc)

echo "== web: npm packages"
(cd tools/web && npm ci --no-audit --no-fund --loglevel=error)

echo "== web: build"
scripts/web.sh --build
cmake --build build-web/wasm --parallel "$jobs"

echo "== web: the site's modules, named by content and put together for the one file"
tools/web/check-site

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

echo "== web: scenario files, the page, updates, failed starts, a lesson, its SCORM packages in a platform, the teacher's page, reading aloud and axe-core in Chromium, Firefox and WebKit"
# One engine per process, side by side: they spend most of their time
# waiting on their browsers. Each is bounded, should a browser hang.
pids=()
for engine in chromium firefox webkit; do
    (timeout -k 10 1200 tools/web/play-scenarios --browser "$engine" tests/scenarios/*.scn &&
        timeout -k 10 300 tools/web/check-page --browser "$engine" &&
        timeout -k 10 180 tools/web/check-update --browser "$engine" &&
        timeout -k 10 180 tools/web/check-failures --browser "$engine" &&
        timeout -k 10 180 tools/web/check-lesson --browser "$engine" &&
        timeout -k 10 300 tools/web/check-scorm --browser "$engine" &&
        timeout -k 10 180 tools/web/check-teacher --browser "$engine" &&
        timeout -k 10 180 tools/web/check-speech --browser "$engine" &&
        timeout -k 10 300 tools/web/check-axe --browser "$engine") >"build-web/check-$engine.log" 2>&1 &
    pids+=($!)
done
failed=0
for i in 0 1 2; do
    wait "${pids[$i]}" || failed=1
done
cat build-web/check-{chromium,firefox,webkit}.log
[ "$failed" -eq 0 ]

echo "== web: phones and a tablet, by touch"
# Phones held upright: every target at least 44x44 and every text at least
# 14 px on every screen, nothing panning sideways, the equation and the
# fields in view with the on-screen keyboard up (pictures in
# build-web/phone/). Every screen inside the viewport and one problem played
# by taps on each practice screen, on the phones and on a tablet.
tools/web/check-phone --size 360x640 --size 390x844 build-web/phone
# Every language's texts in their controls, desktop and phone layouts.
tools/web/check-fit

echo "== web: the site under nginx and Apache with the shipped rules"
tools/web/check-nginx
tools/web/check-apache
for size in 360x640 390x844 768x1024; do
    tools/web/screenshots --size "$size" --touch "build-web/screens-$size"
    tools/web/play-scenarios --size "$size" --touch tests/scenarios/type{1,2,3,4}-check-and-score.scn
done
