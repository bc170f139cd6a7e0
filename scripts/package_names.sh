#!/usr/bin/env bash
# The Debian packages that lists in scripts/packages/ name, one a line, each once, in the order
# the lists give them: the one reader of those lists, for the scripts and for the build.
#   scripts/package_names.sh LIST...        (runtime, build, check, package, test, web, fresh)
# A line names a package by its first word; blank lines and lines that start with # name none.
set -euo pipefail
cd "$(dirname "$0")/packages"
for list in "$@"; do
    cat "$list.txt"
done | awk '$1 !~ /^#/ && NF && !seen[$1]++ { print $1 }'
