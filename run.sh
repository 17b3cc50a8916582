#!/usr/bin/env bash
# Installs what building and running the program needs and is missing (the
# tests' packages are ./test.sh's), builds, and starts Quillfen 1.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh program
scripts/build-program.sh build
exec build/bin/quillfen1 "$@"
