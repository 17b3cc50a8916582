#!/usr/bin/env bash
# Configures and builds the program with everything it needs to run as
# documented (the `program` target: the executable and its translation
# catalogues), without the tests' own targets.
#   scripts/build-program.sh [BUILD-DIR [CMAKE-OPTION...]]   # default: build
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build}
shift || true
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$dir" --parallel "$(nproc)" --target program
