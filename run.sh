#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it with the given arguments.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-packages
cmake --preset release >/dev/null
cmake --build --preset release --target quorvel
exec build/release/bin/quorvel "$@"
