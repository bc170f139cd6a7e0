#!/usr/bin/env bash
# Installs what is missing, then configures and builds into build/ (or the folder given).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
shift || true

scripts/deps.sh
cmake -S . -B "$build" "$@" >/dev/null
cmake --build "$build" --parallel "$(nproc)"
