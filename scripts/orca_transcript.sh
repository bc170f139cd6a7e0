#!/usr/bin/env bash
# What the Orca screen reader says while the shortest win is played by keyboard alone, the won
# story stepped through by paragraphs, About opened and closed, and the Help dialog read line by
# line; printed on standard output.
#   scripts/orca_transcript.sh [--orca-after] [--braille FILE] [--orca-log FILE] [BUILD_FOLDER]
# Everything runs on an X server and buses of its own (nothing of your desktop is touched,
# nothing is left behind); speech-dispatcher writes what Orca says to a file instead of a
# sound card. --orca-after starts Orca only once the game is running; --braille FILE also
# writes there each line Orca sent to a braille display; --orca-log FILE keeps Orca's whole
# debug log. Takes about four minutes.
set -euo pipefail
# Paths given are taken from where the script was started.
options=()
while [ $# -gt 0 ]; do
    case $1 in
    --orca-after) options+=("$1"); shift ;;
    --braille | --orca-log) options+=("$1" "$(realpath -m "$2")"); shift 2 ;;
    *) break ;;
    esac
done
cd "$(dirname "$0")/.."

build=${1:-build}

scripts/build.sh --deps test "$build" >&2
# Orca and its speech, and the key presses: needed here only.
missing=()
for p in orca speech-dispatcher python3-speechd xdotool; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    . scripts/steps.sh
    logged_step "$build/apt-orca.log" orca_transcript "installing ${missing[*]}" \
        "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -q -y -o DPkg::Lock::Timeout=300 \
        install --no-install-recommends "${missing[@]}"
fi

PYTHONDONTWRITEBYTECODE=1 exec /usr/bin/python3 tests/a11y/orca_transcript.py --game "$build/bin/brindlecove" \
    --words "$build/bin/a11y-game-words" --source . "${options[@]}" \
    2> >(grep -v -e 'Speech Dispatcher .* starting' -e 'SpiRegistry daemon is running' >&2)
