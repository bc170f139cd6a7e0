#!/usr/bin/env bash
# Builds in release mode with the benchmarks and runs them (not part of the tests).
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/qt_runtime.sh
scripts/build.sh --deps test build-release -DCMAKE_BUILD_TYPE=Release -DBRINDLECOVE_BENCH=ON -DBUILD_TESTING=OFF
build-release/bin/core-bench
build-release/bin/files-bench
if [ -x build-release/bin/window-bench ]; then
    build-release/bin/window-bench
fi
