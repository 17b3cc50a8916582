#!/usr/bin/env bash
# Configures and builds the program with everything it needs to run as
# documented (the `program` target: the executable and its translation
# catalogues), without the tests' own targets.
#   scripts/build-program.sh [BUILD-DIR [CMAKE-OPTION...]]   # default: build
# Without GoogleTest (./run.sh installs only the program's packages) the tests
# are left out of the configuration; ./test.sh asks for them with
# -DQUILLFEN_TESTS=ON.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build}
shift || true
tests=()
[ -e /usr/include/gtest/gtest.h ] || tests=(-DQUILLFEN_TESTS=OFF)
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${tests[@]}" "$@" >/dev/null
cmake --build "$dir" --parallel "$(nproc)" --target program
