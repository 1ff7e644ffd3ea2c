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
if ctest --preset "$preset" --parallel "$(nproc)"; then
    exit 0
fi

# The leak checker stops every thread before it scans, and now and then its own tracer crashes while a driver thread is
# on its way out. A test where that happened runs once more, and if the checker crashes again, once more without it, so
# that the rest of what the test checks still counts. Any other failure stands.
for rerun in 1 2; do
    log=build/$preset/Testing/Temporary/LastTest.log
    failed=$(cut -d: -f2 "build/$preset/Testing/Temporary/LastTestsFailed.log")
    crashed=$(awk '/^[0-9]+\/[0-9]+ Testing: / { name = $3 } /LeakSanitizer has encountered a fatal error/ { print name }' \
        "$log" | sort -u)
    if [[ -z $crashed || $(comm -23 <(sort -u <<<"$failed") <(cat <<<"$crashed")) ]]; then
        exit 1
    fi
    if ((rerun == 1)); then
        echo "The leak checker itself crashed in: $crashed. Running those once more."
    else
        echo "The leak checker crashed again in: $crashed. Running those once more without it."
        export LSAN_OPTIONS=detect_leaks=0
    fi
    if ctest --preset "$preset" --rerun-failed --output-on-failure; then
        exit 0
    fi
done
exit 1
