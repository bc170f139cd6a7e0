#!/usr/bin/env bash
# Installs what is missing, then configures and builds into build/ (or the folder given):
#   scripts/build.sh [--deps play|package|test] [FOLDER [CMAKE_OPTION...]]
# --deps says which packages to install first (play, the default: the game alone).
# Everything goes to logs in the build folder; the terminal gets one line per step on stderr,
# and the end of the log when a step fails. Standard output stays free for the programs.
set -euo pipefail
cd "$(dirname "$0")/.."
deps=play
if [ "${1:-}" = --deps ]; then
    deps=$2
    shift 2
fi
build=${1:-build}
shift || true
mkdir -p "$build"

scripts/deps.sh "$deps" "$build/apt.log"

. scripts/steps.sh
step() { # WHAT LOG COMMAND...
    local what=$1 log=$2
    shift 2
    own_log_step "$log" build "$what (log: $log)" "$@"
}

step "configuring $build" "$build/configure.log" cmake -S . -B "$build" "$@"
# A test left out for want of a tool is worth a line on the terminal.
grep '^Missing optional tool' "$build/configure.log" | sed 's/^/build: /' >&2 || true
step "building $build" "$build/build.log" cmake --build "$build" --parallel "$(nproc)"
