#!/usr/bin/env bash
# Each of the README's commands as a newcomer meets it: alone, on a fresh minimal Debian 12 root
# of its own that has only git and ca-certificates, on a clean clone of the last commit.
#   scripts/fresh_test.sh [--cpus LIST] [--merge REV] [CASE...]   (every case when none is named)
#   scripts/fresh_test.sh --table                      the table of every case run so far
# The cases:
#   play-window    scripts/play.sh with a display: the seconds until the window shows
#   play-terminal  scripts/play.sh with no display and nothing typed
#   web            scripts/web.sh
#   package        scripts/package.sh
#   test           scripts/test.sh as root
#   test-user      scripts/test.sh as a user with sudo, where user namespaces are refused (a
#                  chroot refuses them by itself)
#   cmake          the README's plain CMake build and install, with only the build packages
#   cmake-tests    the same build with its tests, and ctest, with only the build and check packages
# Prints for each: status, seconds, packages installed, download and the disk it took. The
# minimal root is made once by debootstrap into build/fresh/base and copied for each case;
# build/fresh/CASE/ keeps the case's root, run.out (what it printed) and result.txt. --cpus runs
# the cases on those processors only (taskset's list), niced, so that other work goes on;
# --merge tries the last commit as it will be once REV (a branch, main) is merged into it.
# Not part of the tests: it takes from minutes to half an hour a case, and the package archive.
# Run as root. Mounts /proc, /sys, /dev, /dev/pts and /dev/shm in each root (the browser and
# the X servers need them), and unmounts them however the script ends.
set -euo pipefail
cd "$(dirname "$0")/.."
all_cases=(play-window play-terminal web package test test-user cmake cmake-tests)
work=$PWD/build/fresh
cpus=

table() { # CASE...
    printf '%-14s %-8s %7s %9s %10s %9s  %s\n' case status seconds packages download disk notes
    local c
    for c in "$@"; do
        if [ -s "$work/$c/result.txt" ]; then cat "$work/$c/result.txt"; else printf '%-14s not run\n' "$c"; fi
    done
}
if [ "${1:-}" = --table ]; then
    table "${all_cases[@]}"
    exit 0
fi
merge=
while [ $# -gt 0 ]; do
    case $1 in
        --cpus) cpus=$2; shift 2 ;;
        --merge) merge=$(git rev-parse --verify "$2^{commit}"); shift 2 ;;
        *) break ;;
    esac
done
cases=("$@")
[ ${#cases[@]} -gt 0 ] || cases=("${all_cases[@]}")
for c in "${cases[@]}"; do
    [[ " ${all_cases[*]} " == *" $c "* ]] || { echo "fresh_test: no case $c (${all_cases[*]})" >&2; exit 2; }
done
[ "$(id -u)" -eq 0 ] || { echo "fresh_test: run as root: debootstrap and chroot need it" >&2; exit 2; }
commit=$(git rev-parse HEAD)
mkdir -p "$work"

mounts=()
unmount_all() {
    local i
    for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do
        umount "${mounts[i]}" 2>/dev/null || umount -l "${mounts[i]}" 2>/dev/null || true
    done
    mounts=()
}
xvfb=
stop_all() {
    [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
    unmount_all
}
trap stop_all EXIT
mnt() { mount "$@"; mounts+=("${!#}"); }
fresh_folder() {
    if grep -q " $1/" /proc/mounts; then
        echo "fresh_test: $1 still has something mounted inside; not touching it" >&2
        exit 1
    fi
    rm -rf "$1"
}

# The Debian mirror this machine's apt uses, or Debian's own.
mirror=$(grep -hoE '(URIs:|deb) +https?://[^ ]+' /etc/apt/sources.list /etc/apt/sources.list.d/* 2>/dev/null \
    | awk '{print $2}' | grep -E '/debian/?$' | head -n 1 || true)
mirror=${mirror:-http://deb.debian.org/debian}
base=$work/base
make_base() {
    # Once for every case, and never half made: the marker comes last.
    exec 9>"$work/base.lock"
    flock 9
    if [ ! -e "$work/base.done" ]; then
        fresh_folder "$base"
        echo "fresh: making a minimal Debian 12 root from $mirror (log: $work/debootstrap.log)" >&2
        debootstrap --variant=minbase --include=git,ca-certificates bookworm "$base" "$mirror" \
            >"$work/debootstrap.log" 2>&1 || { tail -n 20 "$work/debootstrap.log" >&2; exit 1; }
        # As an installed system has them: the updates and the security archive, and a hosts
        # file (debootstrap writes none; the web tests ask for localhost).
        cat >"$base/etc/apt/sources.list" <<EOF
deb $mirror bookworm main
deb $mirror bookworm-updates main
deb ${mirror%/debian*}/debian-security bookworm-security main
EOF
        printf '127.0.0.1 localhost\n::1 localhost ip6-localhost\n' >"$base/etc/hosts"
        chroot "$base" apt-get clean
        touch "$work/base.done"
    fi
    exec 9>&-
}

# A host that reaches the network through a proxy of its own trusts that proxy's certificate
# (NODE_EXTRA_CA_CERTS names the file); the roots have to as well, or axe-core's fetch fails.
extra=()
ca_file=${NODE_EXTRA_CA_CERTS:-}
# The command line that runs something in ROOT in a login's bare environment, as root or as the
# user with sudo.
as_root=() as_user=()
commands_for() { # ROOT
    as_root=(chroot "$1" env -i HOME=/root LANG=C.UTF-8 TERM=dumb "${extra[@]}"
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin)
    local ids
    # By number: the names are the root's, not this machine's.
    ids=$(chroot "$1" sh -c 'echo $(id -u player):$(id -g player) $(id -g player),$(getent group sudo | cut -d: -f3)' 2>/dev/null || true)
    as_user=(chroot --userspec="${ids% *}" --groups="${ids#* }" "$1" env -i HOME=/home/player
        USER=player LOGNAME=player LANG=C.UTF-8 TERM=dumb "${extra[@]}" PATH=/usr/local/bin:/usr/bin:/bin)
}
count_packages() { chroot "$1" dpkg-query -W -f '${db:Status-Abbrev}\n' | grep -c '^ii'; }
# Bytes: apt's downloaded packages, and the root without them.
downloaded() { find "$1/var/cache/apt/archives" -name '*.deb' -printf '%s\n' | awk '{s += $1} END {print s + 0}'; }
disk() { echo $(($(du -sxb "$1" | cut -f1) - $(downloaded "$1"))); }
megabytes() { awk -v b="$1" 'BEGIN {printf "%.0f MB", b / 1000000}'; }

# An X server on this machine for the window: the root shares its abstract sockets.
display=
start_display() { # FOLDER: sets display
    local ready=$1/display.fifo number
    rm -f "$ready"
    mkfifo "$ready"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$ready" >"$1/xvfb.log" 2>&1 &
    xvfb=$!
    read -r number <"$ready" || true
    rm -f "$ready"
    [ -n "$number" ] || { echo "fresh: the X server did not start" >&2; exit 1; }
    display=:$number
}

run_case() {
    local case=$1 dir=$work/$1 root=$work/$1/root home=/root
    fresh_folder "$dir"
    mkdir -p "$dir"
    cp -a "$base" "$root"
    if [ -n "$ca_file" ]; then
        cp "$ca_file" "$root/etc/extra-ca.crt"
        extra=(NODE_EXTRA_CA_CERTS=/etc/extra-ca.crt SSL_CERT_FILE=/etc/extra-ca.crt)
    fi
    mnt -t proc proc "$root/proc"
    mnt -t sysfs sysfs "$root/sys"
    mnt --bind /dev "$root/dev"
    mnt -t devpts -o newinstance,ptmxmode=0666 devpts "$root/dev/pts"
    mnt -t tmpfs -o mode=1777 shm "$root/dev/shm"
    commands_for "$root"
    local run=("${as_root[@]}")
    if [ "$case" = test-user ]; then
        # sudo and the user come before the count: they are the user's machine, not the tests'.
        "${as_root[@]}" sh -c 'apt-get -q update && apt-get -q -y install sudo && apt-get clean
            rm -rf /var/lib/apt/lists/*; useradd -m -s /bin/bash -G sudo player
            echo "player ALL=(ALL) NOPASSWD: ALL" >/etc/sudoers.d/player' >"$dir/setup.log" 2>&1
        home=/home/player
        commands_for "$root"
        run=("${as_user[@]}")
    fi
    # The repository itself, not a worktree's files: what a clone gets.
    git clone -q "$(git rev-parse --path-format=absolute --git-common-dir)" "$root$home/brindlecove"
    git -C "$root$home/brindlecove" checkout -q "$commit"
    [ -z "$merge" ] || git -C "$root$home/brindlecove" -c user.name=fresh -c user.email=fresh@localhost \
        merge -q --no-edit "$merge" >"$dir/merge.log" 2>&1 || { echo "fresh: $merge does not merge" >&2; return 1; }
    [ "$case" != test-user ] || chroot "$root" chown -R player:player "$home/brindlecove"
    local notes=()
    if [ "$case" = test-user ]; then
        "${run[@]}" unshare --user true 2>/dev/null && notes+=("user namespaces allowed!") \
            || notes+=("user namespaces refused")
    fi

    local packages_before download_before disk_before tmp_before start status=0
    packages_before=$(count_packages "$root")
    download_before=$(downloaded "$root")
    disk_before=$(disk "$root")
    tmp_before=$(ls -A "$root/tmp")
    local command
    case $case in
        play-window | play-terminal) command=scripts/play.sh ;;
        test | test-user) command=scripts/test.sh ;;
        # As a packager elsewhere would, with what scripts/packages/build.txt names installed.
        cmake) command='apt-get -q update >apt.log && apt-get -q -y install --no-install-recommends \
            $(scripts/package_names.sh build) >>apt.log && cmake -S . -B build -DCMAKE_BUILD_TYPE=Release \
            -DBRINDLECOVE_WERROR=ON -DBUILD_TESTING=OFF >cmake.log \
            && cmake --build build --parallel >>cmake.log \
            && DESTDIR=$PWD/stage cmake --install build --prefix /usr >>cmake.log && ls -R stage' ;;
        # A packager's ctest: the tests whose tools are missing are left out at configure.
        cmake-tests) command='apt-get -q update >apt.log && apt-get -q -y install --no-install-recommends \
            $(scripts/package_names.sh build check) >>apt.log && cmake -S . -B build -DCMAKE_BUILD_TYPE=Release \
            -DBRINDLECOVE_WERROR=ON -DBUILD_TESTING=ON >cmake.log \
            && cmake --build build --parallel >>cmake.log && grep -i "missing" cmake.log; cd build && ctest --output-on-failure' ;;
        *) command=scripts/$case.sh ;;
    esac
    local wrap=(nice -n 10)
    [ -z "$cpus" ] || wrap+=(taskset -c "$cpus")
    echo "fresh: $case (output: $dir/run.out)" >&2
    start=$(date +%s)
    if [ "$case" = play-window ]; then
        local window
        start_display "$dir"
        "${wrap[@]}" "${run[@]}" DISPLAY="$display" bash -c "cd ~/brindlecove && $command" \
            >"$dir/run.out" 2>"$dir/run.err" &
        local game=$!
        # The build takes minutes; the window shows when it is done.
        window=$(DISPLAY=$display timeout 3600 xdotool search --sync --onlyvisible --name Brindlecove \
            2>/dev/null | head -n 1 || true)
        if [ -n "$window" ]; then
            notes+=("window at $(($(date +%s) - start)) s")
            kill "$(DISPLAY=$display xdotool getwindowpid "$window")" 2>/dev/null || true
        else
            status=1
            notes+=("no window")
        fi
        wait "$game" || true
        kill "$xvfb" 2>/dev/null || true
        xvfb=
    else
        "${wrap[@]}" "${run[@]}" bash -c "cd ~/brindlecove && $command </dev/null" \
            >"$dir/run.out" 2>"$dir/run.err" || status=$?
    fi
    local seconds=$(($(date +%s) - start))
    # What the command printed that is not a step's line: a warning nobody asked for.
    local stray
    stray=$(grep -cvE '^(deps|build|web|package|test): ' "$dir/run.err" || true)
    [ "$case" = play-terminal ] && stray=$(grep -cvE '^(deps|build): |^No display' "$dir/run.err" || true)
    [ "$stray" -eq 0 ] || notes+=("$stray other lines on stderr")
    local left
    # The X servers' socket folder is every X machine's, made by the first server.
    left=$(comm -13 <(echo "$tmp_before") <(ls -A "$root/tmp") | grep -vx '.X11-unix' | tr '\n' ' ')
    [ -z "$left" ] || notes+=("left in /tmp: $left")
    unmount_all
    printf '%-14s %-8s %7s %9s %10s %9s  %s\n' "$case" "$([ $status -eq 0 ] && echo ok || echo "exit $status")" \
        "$seconds" "$(($(count_packages "$root") - packages_before))" \
        "$(megabytes $(($(downloaded "$root") - download_before)))" \
        "$(megabytes $(($(disk "$root") - disk_before)))" "$(IFS=';'; echo "${notes[*]}")" >"$dir/result.txt"
    cat "$dir/result.txt" >&2
    return $status
}

make_base
overall=0
for c in "${cases[@]}"; do
    run_case "$c" || overall=1
done
echo "fresh: commit $commit${merge:+ with $merge merged}" >&2
table "${cases[@]}"
exit $overall
