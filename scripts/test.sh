#!/usr/bin/env bash
# Builds everything and runs every test: once as built, once under
# AddressSanitizer and UndefinedBehaviorSanitizer. A compiler warning fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
. scripts/qt_runtime.sh

scripts/build.sh --deps test build -DBUILD_TESTING=ON -DBRINDLECOVE_WERROR=ON
(cd build && ctest --output-on-failure --parallel "$jobs")

# The window and its tests too, the short soak among them, with leak checking on.
scripts/build.sh --deps test build-asan -DBUILD_TESTING=ON -DBRINDLECOVE_WERROR=ON \
    -DBRINDLECOVE_SANITIZE=ON -DBRINDLECOVE_UI=ON
export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# The package checks say nothing about memory: they ran in build/ already.
(cd build-asan && ctest --output-on-failure --parallel "$jobs" --label-exclude packaging)
