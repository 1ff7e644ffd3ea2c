#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests. The argument is a preset: release, sanitize, threads
# (the tests that start threads, under the thread sanitizer) or armhf.
set -euo pipefail
cd "$(dirname "$0")"
preset=${1:-release}

scripts/install-packages
scripts/format --check
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
# The sanitize preset has its programs exit with 86 at a fault, so that one is never taken for an expected failure. It
# also keeps the leak checker away from the thread storage of libraries loaded later, such as the graphics driver: this
# compiler's checker guesses where such a block starts from the bytes before it, and whenever the block begins 16 bytes
# into a page it reads an allocator header instead, and crashes as it scans.
ctest --preset "$preset" --parallel "$(nproc)"
