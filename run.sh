#!/usr/bin/env bash
# Installs what is missing, builds, and starts Quillfen 1.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --parallel "$(nproc)" --target quillfen1
exec build/bin/quillfen1 "$@"
