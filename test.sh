#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors, and runs every test
# with ctest: the program's build (unit, scenario, random-use and Qt tests, the
# smoke tests on X11 with and without a window manager and on Wayland, the
# screen-reader test, the desktop files) and a second build under
# AddressSanitizer and UBSan, where the same tests run again; then builds the
# Debian package, checks it and runs the program from it; fuzzes the number
# conversions for 30 seconds each; builds the Windows program and its
# installer and proves both under Wine; and checks the browser edition in
# node and in Chromium, Firefox and WebKit.
# Before the builds it checks the links between the README and docs/ and the
# translation catalogues.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh test  # the program's packages and the tests'
jobs=$(nproc)
# Compiles are cached between runs (ccache keeps them in ~/.cache/ccache), so
# a second run on the same machine rebuilds only what changed.
export CMAKE_C_COMPILER_LAUNCHER=ccache CMAKE_CXX_COMPILER_LAUNCHER=ccache

echo "== links"  # between README.md and docs/
scripts/check-links.sh

echo "== format"
files=$(git ls-files '*.cpp' '*.h' 2>/dev/null || find src tests tools bench fuzz -name '*.cpp' -o -name '*.h')
clang-format --dry-run --Werror $files

echo "== translations"
# Every shipped language complete, no fuzzy entry, placeholders as in English.
tests/i18n/check_catalogues.py

echo "== build"
# First as ./run.sh builds, from nothing of what the program reads at run
# time: it must then answer in German.
rm -rf build/share
scripts/build-program.sh build -DQUILLFEN_WERROR=ON -DQUILLFEN_TESTS=ON
help=$(build/bin/quillfen1 --lang de --help 2>&1)
[[ $help == Aufruf:* ]] || { echo "./run.sh's build answers --lang de with: $help" >&2; exit 1; }
cmake --build build --parallel "$jobs"

echo "== sanitizer build"
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DQUILLFEN_WERROR=ON \
    -DQUILLFEN_WITH_QT=ON -DQUILLFEN_SANITIZE=ON >/dev/null
cmake --build build-sanitize --parallel "$jobs"

echo "== tests"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure --parallel "$jobs"
# Under the sanitizers: every test of the code again, the Qt tests, the
# random use of the real widgets and the real program on X11, Wayland and
# AT-SPI among them; the files a desktop installs were checked above. The
# real speech is heard from the build above alone: speech-dispatcher's client
# library reads its list of voices (thousands of espeak-ng variants) with a
# strstr per line over the whole rest of the list, which the sanitizer's
# checked strstr makes minutes long. With ASAN_OPTIONS=intercept_strstr=0 it
# passes there as well, in about 45 s more.
export LSAN_OPTIONS="suppressions=$PWD/tests/sanitizer/lsan.supp:print_suppressions=0"
ctest --test-dir build-sanitize --output-on-failure --parallel "$jobs" \
    -E '^desktop\.|^speech\.'

echo "== package"
# A Release build of the program alone in build-package/, made into the Debian
# package, checked by lintian, unpacked and run on xcb and on Wayland.
scripts/package.sh
tests/package/check_package.sh build-package/quillfen1_*.deb

echo "== fuzz"
scripts/fuzz.sh 30

echo "== windows"
# The whole program cross-built with MinGW-w64 against Qt for Windows (built
# once from Debian's source into ~/.cache/quillfen1, about half an hour the
# first time); its tests, every scenario file and the Qt tests run under Wine;
# then the installer, and the installed program driven with real input under
# Wine (docs/windows.md).
QUILLFEN_WINDOWS_QT=1 scripts/windows-check.sh build-windows

# The browser edition: its own block, in one script.
echo "== web"
scripts/web-check.sh
