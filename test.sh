#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests. The argument is a preset: release, sanitize or armhf.
set -euo pipefail
cd "$(dirname "$0")"
preset=${1:-release}

scripts/install-packages
scripts/format --check
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
ctest --preset "$preset" --parallel "$(nproc)"
