#!/usr/bin/env bash
# The README's test command as a new contributor meets it: a clean clone of COMMIT, run by
# .ci/run in a minimal Debian 12 root that has nothing installed yet, and timed.
#   scripts/fresh_test.sh COMMIT FOLDER [BASE]
# FOLDER (under build-fresh*, made anew) gets the root, run.out (what the run printed) and
# time.txt. BASE is a minimal root made by debootstrap earlier, copied instead of making one.
# Run as root. Mounts /proc, /sys, /dev, /dev/pts and /dev/shm in the root (the browser and
# the X servers need them), and unmounts them however the script ends.
set -euo pipefail
cd "$(dirname "$0")/.."
commit=$1 work=$(realpath -m "$2") base=${3:-}
[ "$(id -u)" -eq 0 ] || { echo "fresh_test: run as root: debootstrap and chroot need it" >&2; exit 2; }
root=$work/root
grep -q " $work/" /proc/mounts && { echo "fresh_test: $work has mounts inside" >&2; exit 1; }
rm -rf "$work"
mkdir -p "$work"

mounts=()
unmount_all() {
    local i
    for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do
        umount "${mounts[i]}" 2>/dev/null || umount -l "${mounts[i]}" 2>/dev/null || true
    done
    mounts=()
}
trap unmount_all EXIT
mnt() { mount "$@"; mounts+=("${!#}"); }

if [ -n "$base" ]; then
    cp -a "$base" "$root"
else
    debootstrap --variant=minbase bookworm "$root" http://deb.debian.org/debian >"$work/debootstrap.log" 2>&1
fi
# debootstrap writes no hosts file; every installed system has one, and the web tests ask for
# localhost.
[ -e "$root/etc/hosts" ] || printf '127.0.0.1 localhost\n::1 localhost ip6-localhost\n' >"$root/etc/hosts"
# The repository itself, not a worktree's files: what a clone gets.
git clone -q "$(git rev-parse --path-format=absolute --git-common-dir)" "$root/root/brindlecove"
git -C "$root/root/brindlecove" checkout -q "$commit"

# A host that reaches npm's registry through a proxy of its own trusts that proxy's certificate
# (NODE_EXTRA_CA_CERTS names the file); the root has to as well, or axe-core's fetch fails.
extra=()
if [ -n "${NODE_EXTRA_CA_CERTS:-}" ]; then
    cp "$NODE_EXTRA_CA_CERTS" "$root/root/extra-ca.crt"
    extra=(NODE_EXTRA_CA_CERTS=/root/extra-ca.crt SSL_CERT_FILE=/root/extra-ca.crt)
fi

mnt -t proc proc "$root/proc"
mnt -t sysfs sysfs "$root/sys"
mnt --bind /dev "$root/dev"
mnt -t devpts -o newinstance,ptmxmode=0666 devpts "$root/dev/pts"
mnt -t tmpfs -o mode=1777 shm "$root/dev/shm"

start=$(date +%s)
status=0
chroot "$root" env -i HOME=/root LANG=C.UTF-8 TERM=dumb "${extra[@]}" \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    bash -c 'cd /root/brindlecove && time bash .ci/run' >"$work/run.out" 2>&1 || status=$?
echo "commit $commit: exit $status, $(($(date +%s) - start)) s" | tee "$work/time.txt"
exit $status
