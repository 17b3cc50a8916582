#!/usr/bin/env bash
# Installs what is missing, builds, and starts Quillfen 1.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/build-program.sh build
exec build/bin/quillfen1 "$@"
