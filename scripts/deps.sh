#!/usr/bin/env bash
# Installs the Debian packages that are missing for what you are about to do:
#   scripts/deps.sh play [LOG]      build and run the game (packages/runtime.txt, build.txt)
#   scripts/deps.sh package [LOG]   ... and build its Debian package (package.txt)
#   scripts/deps.sh test [LOG]      ... and run the tests and benchmarks (check.txt, test.txt, web.txt)
#   scripts/deps.sh fresh [LOG]     ... and check the package on a fresh system (fresh.txt)
#   scripts/deps.sh web [LOG]       build the web page alone (web.txt)
# apt's and dpkg's output goes to LOG (build/apt.log by default); the terminal gets one line
# per step, and the end of the log when a step fails. Everything it prints goes to stderr.
set -euo pipefail
cd "$(dirname "$0")/.."
purpose=${1:-play}
log=${2:-build/apt.log}

case $purpose in
    play) lists=(runtime build) ;;
    package) lists=(runtime build package) ;;
    test) lists=(runtime build check package test web) ;;
    fresh) lists=(runtime build package fresh) ;;
    web) lists=(web) ;;
    *) echo "usage: scripts/deps.sh play|package|test|fresh|web [LOG]" >&2; exit 2 ;;
esac

mapfile -t packages < <(scripts/package_names.sh "${lists[@]}")

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)
# Through sudo too: sudo drops the caller's environment.
apt=("${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -q -y -o DPkg::Lock::Timeout=300)
mkdir -p "$(dirname "$log")"
: >"$log"

. scripts/steps.sh
step() { logged_step "$log" deps "$@"; }

step "updating the package lists" "${apt[@]}" update
# What apt will install: the packages named and everything they pull in.
count=$("${apt[@]}" -s install --no-install-recommends "${missing[@]}" 2>>"$log" | grep -c '^Inst ' || true)
plural() { [ "$1" -eq 1 ] && echo "$1 package" || echo "$1 packages"; }
step "installing $(plural ${#missing[@]}) ($count with what they need): ${missing[*]}" \
    "${apt[@]}" install --no-install-recommends "${missing[@]}"
