#!/usr/bin/env bash
# Fuzzes the terminal's reader and session with AFL++ (apt-get install afl++):
#   tests/terminal/fuzz/run.sh SECONDS OUTPUT_FOLDER [asan]
# Builds the harness with AFL++'s compiler (and the sanitizers with "asan"), then
# runs afl-fuzz for SECONDS on the seeds; the findings and fuzzer_stats go to
# OUTPUT_FOLDER. Needs a configured build/ for the generated headers.
set -euo pipefail
cd "$(dirname "$0")/../../.."
seconds=$1 out=$2
mkdir -p "$out"
if [ "${3:-}" = asan ]; then export AFL_USE_ASAN=1 AFL_USE_UBSAN=1; fi
AFL_QUIET=1 afl-clang-fast++ -std=c++20 -O1 -I. -Ibuild/tools -DBRINDLECOVE_VERSION='"fuzz"' \
    tests/terminal/fuzz/session_fuzz.cpp terminal/{choices,hint,menu,session,stemmer,typing,wrap,files}.cpp \
    game/*.cpp -lstemmer -o "$out/session-fuzz"
# The harness never saves, but the session may make its data folder: keep it in the output.
XDG_DATA_HOME="$out/data" AFL_SKIP_CPUFREQ=1 AFL_NO_UI=1 AFL_I_DONT_CARE_ABOUT_MISSING_CRASHES=1 \
    afl-fuzz -m none -t 200 -V "$seconds" -i tests/terminal/fuzz/seeds -o "$out/findings" -- "$out/session-fuzz"
grep -E 'execs_done|saved_crashes|saved_hangs' "$out/findings/default/fuzzer_stats"
