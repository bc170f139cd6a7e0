#!/usr/bin/env bash
# Builds in release mode and runs the benchmarks (not part of the tests).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh build-release -DCMAKE_BUILD_TYPE=Release
build-release/bin/core-bench
if [ -x build-release/bin/window-bench ]; then
    build-release/bin/window-bench
fi
