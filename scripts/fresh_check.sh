#!/usr/bin/env bash
# The game as a new user gets it, on a fresh minimal Debian 12 (not part of the tests: it takes
# a few minutes and the package archive). In build-fresh/:
#  1. makes a minimal root with debootstrap, from the Debian mirror this machine uses;
#  2. installs the package built from this tree there, with apt-get install ./....deb;
#  3. renders the installed game's main window and both dialogs under Xvfb inside the root, and
#     compares them pixel for pixel with the same windows of the build tree's game;
#  4. removes and purges the package, and lists anything left behind;
#  5. (unless --no-play) in a second copy of the fresh root, runs scripts/play.sh on a copy of
#     the sources with no display, as someone who only wants to play: what it installs, what
#     it prints, and that the build needs no test tools.
# Run as root. Mounts only /proc inside the root, and unmounts it however the script ends.
set -euo pipefail
cd "$(dirname "$0")/.."
play=yes
[ "${1:-}" = --no-play ] && play=no
[ "$(id -u)" -eq 0 ] || { echo "fresh_check: run as root: debootstrap and chroot need it" >&2; exit 2; }

work=$PWD/build-fresh
log=$work/fresh.log
mkdir -p "$work"
: >"$log"
say() { echo "fresh: $*"; }
. scripts/steps.sh
step() { logged_step "$log" fresh "$@"; }

# The mounts this script makes, undone on any exit; a root with a mount inside is never deleted.
mounts=()
unmount_all() {
    local m
    for m in "${mounts[@]}"; do umount "$m" 2>/dev/null || umount -l "$m" 2>/dev/null || true; done
    mounts=()
}
trap unmount_all EXIT
mount_proc() {
    mount -t proc proc "$1/proc"
    mounts+=("$1/proc")
}
fresh_folder() {
    if grep -q " $1/" /proc/mounts; then
        say "$1 still has something mounted inside; not touching it"
        exit 1
    fi
    rm -rf "$1"
}
in_root() {
    local root=$1
    shift
    chroot "$root" env -i HOME=/root LANG=C.UTF-8 TERM=dumb DEBIAN_FRONTEND=noninteractive \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin "$@"
}
# Everything on the root's own file system but apt's lists and caches, logs and /proc.
files_of() {
    in_root "$1" sh -c 'find / -xdev \( -path /var/lib/apt/lists -o -path /var/cache -o -path /var/log \
        -o -path /var/lib/dpkg -o -path /var/lib/apt -o -path /etc/ld.so.cache \) -prune -o -print' | sort
}
packages_of() { in_root "$1" dpkg-query -W -f '${Package}\n' | sort; }

# The mirror this machine's apt uses: the first Debian archive in its sources.
mirror=${FRESH_MIRROR:-$(grep -hoE '(URIs:|deb) +https?://[^ ]+' /etc/apt/sources.list /etc/apt/sources.list.d/* 2>/dev/null \
    | awk '{print $2}' | grep -E '/debian/?$' | head -n 1 || true)}
mirror=${mirror:-http://deb.debian.org/debian}

scripts/deps.sh fresh "$work/apt.log" 2>&1 | sed 's/^/fresh: /'
deb=$(scripts/package.sh build-package 2> >(sed 's/^/fresh: /' >&2))
deb=$(realpath "$deb")
say "package: $deb ($(dpkg-deb -f "$deb" Depends))"

base=$work/base
fresh_folder "$base"
step "making a minimal Debian 12 root from $mirror" debootstrap --variant=minbase bookworm "$base" "$mirror"
[ "$play" = yes ] && { fresh_folder "$work/play-root"; cp -a "$base" "$work/play-root"; }

# --- As a user installs the package ---
root=$base
mount_proc "$root"
step "updating the package lists in the root" in_root "$root" apt-get update
files_of "$root" >"$work/files-before.txt"
packages_of "$root" >"$work/packages-before.txt"
cp "$deb" "$root/root/"
name=$(basename "$deb")
say "apt-get install ./$name"
in_root "$root" sh -c "cd /root && apt-get install -y ./$name" >"$work/install.log" 2>&1 \
    || { tail -n 30 "$work/install.log"; exit 1; }
grep -E 'newly installed' "$work/install.log" | sed 's/^/fresh:   /'
files_of "$root" >"$work/files-installed.txt"
packages_of "$root" >"$work/packages-installed.txt"
say "  debconf warnings: $(grep -c 'debconf: unable to initialize' "$work/install.log" || true)"
for p in $(scripts/package_names.sh runtime); do
    grep -qx "$p" <(packages_of "$root") && say "  $p came with it" || say "  MISSING: $p"
done
# A user's shell (not root's) finds the game by its name; the menu entry starts it by that name.
found=$(chroot --userspec=65534:65534 "$root" env -i sh -c '. /etc/profile; command -v brindlecove' || true)
say "  a user's shell finds brindlecove at: ${found:-nowhere}"
say "  the menu entry runs: $(grep '^Exec=' "$root"/usr/share/applications/*.desktop)"

# --- The installed windows against the build tree's ---
step "installing Xvfb, xdotool and xwd in the root" \
    in_root "$root" apt-get install -y --no-install-recommends xvfb xauth xdotool x11-apps
place() { # the centre of a button, from the windows' layout table
    grep -oE "\{\"$1\", *\{[0-9]+, *[0-9]+, *[0-9]+, *[0-9]+\}" layout/window_layout.hpp \
        | grep -oE '[0-9]+' | tr '\n' ' ' | awk '{print $1 + int($3 / 2), $2 + int($4 / 2)}'
}
read -r author_x author_y <<<"$(place cmdAutor)"
read -r help_x help_y <<<"$(place cmdHelp)"
[ -n "$author_x" ] && [ -n "$help_x" ] || { say "no place for «автор» or «помощь» in layout/window_layout.hpp"; exit 1; }
cp scripts/fresh/render.sh "$root/root/render.sh"
rm -rf "$work/installed" "$work/build-tree"
step "rendering the installed game's windows inside the root" in_root "$root" \
    /root/render.sh /usr/games/brindlecove /root/shots "$author_x" "$author_y" "$help_x" "$help_y"
cp -r "$root/root/shots" "$work/installed"
step "rendering the build tree's windows" \
    scripts/fresh/render.sh "$PWD/build-package/bin/brindlecove" "$work/build-tree" \
    "$author_x" "$author_y" "$help_x" "$help_y"
say "comparing (pictures in $work/build-tree and $work/installed):"
status=0
python3 scripts/fresh/compare.py "$work/build-tree" "$work/installed" | sed 's/^/fresh:   /' || status=1

# --- Removal ---
in_root "$root" dpkg-query -L brindlecove | sort >"$work/files-of-the-package.txt"
step "apt-get purge brindlecove" in_root "$root" apt-get purge -y brindlecove
step "apt-get autoremove --purge (what came with it)" in_root "$root" apt-get autoremove --purge -y
step "removing the render tools again" in_root "$root" sh -c \
    'apt-get purge -y xvfb xauth xdotool x11-apps && apt-get autoremove --purge -y'
rm -rf "$root/root/shots" "$root/root/render.sh" "$root/root/$name"
files_of "$root" >"$work/files-after.txt"
packages_of "$root" >"$work/packages-after.txt"
# What is there now and was not before the package, split by when it came: with the package
# and what apt pulled in for it, or later (the render tools, running the game).
left_with() { comm -13 "$work/$1-before.txt" "$work/$1-after.txt" | comm -12 - "$work/$1-installed.txt"; }
left_later() { comm -13 "$work/$1-before.txt" "$work/$1-after.txt" | comm -23 - "$work/$1-installed.txt"; }
report() {
    local title=$1 list=$2
    if [ -z "$list" ]; then say "  $title: nothing"; return; fi
    say "  $title:"
    sed 's/^/fresh:     /' <<<"$list"
}
say "left behind after purge and autoremove, against the fresh root:"
with=$(left_with packages | sed 's/^/package /'; left_with files)
report "since the package's install (the dependencies' own scripts: users, machine-id, run-time folders)" "$with"
report "since the render tools or the game's run" "$(left_later packages | sed 's/^/package /'; left_later files)"
report "gone that was there before" "$(comm -23 "$work/files-before.txt" "$work/files-after.txt")"
# The package's own files must all be gone; those of its dependencies' scripts are theirs
# (a folder it shared with a package still installed belongs to that one).
own=$(comm -12 "$work/files-of-the-package.txt" "$work/files-after.txt" | while read -r path; do
    in_root "$root" dpkg-query -S "$path" >/dev/null 2>&1 || echo "$path"
done)
report "of the package's own files" "$own"
[ -z "$own" ] || status=1
unmount_all

# --- As someone who only wants to play builds it ---
if [ "$play" = yes ]; then
    root=$work/play-root
    mount_proc "$root"
    mkdir -p "$root/root/brindlecove"
    # The sources as a clone has them: the last commit.
    git archive HEAD | tar -xf - -C "$root/root/brindlecove"
    say "scripts/play.sh in a fresh root, no display, nothing typed:"
    in_root "$root" sh -c 'cd /root/brindlecove && scripts/play.sh </dev/null' \
        >"$work/play.out" 2>"$work/play.err" || true
    sed 's/^/fresh:   stderr: /' "$work/play.err"
    say "  stdout: $(wc -l <"$work/play.out") lines, the game's; the first that is not blank: $(grep -m 1 . "$work/play.out")"
    say "  packages: $(wc -l < <(packages_of "$root")) installed, $(($(wc -l < <(packages_of "$root")) - $(wc -l <"$work/packages-before.txt"))) more than the fresh root"
    unwanted=$(comm -12 <(packages_of "$root") <(printf '%s\n' libgtest-dev libbenchmark-dev valgrind lintian xvfb | sort))
    if [ -n "$unwanted" ]; then say "  UNWANTED: "$unwanted; status=1; else say "  no test tool among them"; fi
    say "  debconf warnings: $(grep -c 'debconf: unable to initialize' "$root/root/brindlecove/build/apt.log" || true)"
    tests=$(scripts/package_names.sh check package test web | tr '\n' ' ')
    more=$(in_root "$root" sh -c "apt-get -s install --no-install-recommends $tests" | grep -c '^Inst ' || true)
    say "  scripts/test.sh would add $more packages more: $(($(wc -l < <(packages_of "$root")) - $(wc -l <"$work/packages-before.txt") + more)) beyond the fresh root"
    unmount_all
fi
[ $status -eq 0 ] && say "OK: the installed windows match the build tree's, and removal leaves nothing behind"
exit $status
