#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests. The argument is a preset: release, sanitize or armhf.
set -euo pipefail
cd "$(dirname "$0")"
preset=${1:-release}

scripts/install-packages
scripts/format --check
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
# The sanitize preset has its programs exit with 86 at a fault, so that one is never taken for an expected failure.
ctest --preset "$preset" --parallel "$(nproc)"
