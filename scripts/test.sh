#!/usr/bin/env bash
# Builds everything and runs every test: once as built, once under
# AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

scripts/build.sh build
(cd build && ctest --output-on-failure --parallel "$jobs")

# The window and its tests too, the short soak among them, with leak checking on.
scripts/build.sh build-asan -DBRINDLECOVE_SANITIZE=ON -DBRINDLECOVE_BENCH=OFF -DBRINDLECOVE_UI=ON
export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# The package checks say nothing about memory: they ran in build/ already.
(cd build-asan && ctest --output-on-failure --parallel "$jobs" --label-exclude packaging)
