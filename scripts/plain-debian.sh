#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zapovik contributors
# SPDX-License-Identifier: MIT
# plain-debian.sh [--release trixie|bookworm] [--arch ARCHITECTURE] [COMMAND...]: runs
# COMMAND (by default `bash scripts/test.sh`) in a fresh clone of this checkout's HEAD inside
# a plain Debian 13 (trixie, the default) or 12 (bookworm), as `debootstrap
# --variant=minbase` makes it, so that a step missing from scripts/install-deps.sh fails here
# and not for a new user. Needs root. Each run unpacks a pristine copy of that system, made
# once and kept in /var/tmp/zapovik-plain-debian-RELEASE.tar (remove it to make it again).
# The .deb files that apt downloads are kept on the host in
# /var/cache/zapovik-plain-debian-RELEASE, so a later run does not download them again; apt
# still installs each one. The mirror and the trust store are this machine's, so the chroot
# reaches what the machine reaches. A system of another architecture (arm64, armhf) runs
# under qemu-user, which the kernel starts for its programs (binfmt_misc, from Debian's
# qemu-user-static, installed on the host if missing): slow, but the architecture's own.
set -euo pipefail
release=trixie
architecture=$(dpkg --print-architecture)
if [ "${1:-}" = --release ]; then release=${2:-}; shift 2 || shift; fi
if [ "${1:-}" = --arch ]; then architecture=${2:-}; shift 2 || shift; fi
case "$release" in
  trixie | bookworm) ;;
  *) echo "plain-debian.sh: the release is trixie (Debian 13) or bookworm (Debian 12), not '$release'" >&2; exit 2 ;;
esac
[ "$(id -u)" -eq 0 ] || { echo "plain-debian.sh: run it as root" >&2; exit 1; }
repo=$(git -C "$(dirname "$0")" rev-parse --show-toplevel)
commit=$(git -C "$repo" rev-parse HEAD)
name=$release
[ "$architecture" = "$(dpkg --print-architecture)" ] || name=$release-$architecture
pristine=/var/tmp/zapovik-plain-debian-$name.tar
archives=/var/cache/zapovik-plain-debian-$name
# remove_system ROOT: ends what still runs inside ROOT (a display server, a browser would keep
# its mounts busy), unmounts what is mounted under it and removes it.
remove_system() {
  local root=$1 proc mount
  for proc in /proc/[0-9]*; do
    [ "$(readlink "$proc/root" 2>/dev/null)" = "$root" ] && kill -KILL "${proc#/proc/}" 2>/dev/null
  done
  awk -v under="$root/" 'index($2, under) == 1 { print $2 }' /proc/mounts | sort -r |
    while read -r mount; do umount -l "$mount" 2>/dev/null || true; done
  rm -rf --one-file-system "$root" "$root.lock"
}
# A run that was killed (the end of a session kills its processes) leaves its system behind,
# 10 to 15 GB each: one whose lock no run holds, and not just made, is removed before this run.
for stale in /var/tmp/zapovik-plain-debian-*.??????; do
  [ -d "$stale" ] && [ -n "$(find "$stale" -maxdepth 0 -mmin +1)" ] || continue
  flock -n "$stale.lock" true && echo "plain-debian.sh: removing $stale, left by a run that was killed" >&2 &&
    remove_system "$stale"
done
made=$SECONDS
root=$(mktemp -d "/var/tmp/zapovik-plain-debian-$name.XXXXXX")
exec 8>"$root.lock"
flock 8
chmod 755 "$root"  # apt in the chroot downloads as its own user
cleanup() { remove_system "$root"; }
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

mirror=$(sed -n 's/^URIs: *//p' /etc/apt/sources.list.d/debian.sources 2>/dev/null | head -1)
security=$(sed -n 's/^URIs: *//p' /etc/apt/sources.list.d/debian.sources 2>/dev/null | sed -n 2p)
[ -n "$mirror" ] || mirror=$(awk '$1 == "deb" { print $2; exit }' /etc/apt/sources.list)
[ -n "$security" ] || security=${mirror%/debian}/debian-security
install_on_host() {
  # CI makes both releases at once on a new machine, so the other may be installing it too.
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends -o DPkg::Lock::Timeout=600 "$@" >/dev/null
}
if [ "$name" != "$release" ]; then
  [ -e /proc/sys/fs/binfmt_misc/status ] || mount -t binfmt_misc binfmt_misc /proc/sys/fs/binfmt_misc
  dpkg-query -W -f='${Status}' qemu-user-static 2>/dev/null | grep -q 'ok installed' || install_on_host qemu-user-static
  # Registered as the package leaves it, where no systemd did so on installing it.
  case "$architecture" in arm64) emulated=aarch64 ;; armhf) emulated=arm ;; *) emulated=$architecture ;; esac
  [ -e "/proc/sys/fs/binfmt_misc/qemu-$emulated" ] || cat "/usr/lib/binfmt.d/qemu-$emulated.conf" >/proc/sys/fs/binfmt_misc/register
fi
if [ ! -f "$pristine" ]; then
  command -v debootstrap >/dev/null || install_on_host debootstrap
  echo "plain-debian.sh: making a minimal Debian $release for $architecture from $mirror (once)" >&2
  debootstrap --variant=minbase --arch="$architecture" "$release" "$root" "$mirror" >/dev/null
  umount -l "$root/proc" "$root/sys" 2>/dev/null || true  # debootstrap may leave them mounted
  tar -C "$root" -cf "$pristine.part" . && mv "$pristine.part" "$pristine"
else
  tar -C "$root" -xf "$pristine"
fi

# The system is thrown away after the run, so dpkg need not wait for each file to reach the
# disk, nor man-db index the manual pages after each package.
echo force-unsafe-io >"$root/etc/dpkg/dpkg.cfg.d/zapovik-unsafe-io"
echo "man-db man-db/auto-update boolean false" | chroot "$root" debconf-set-selections

# The release's own suites, from this machine's mirror.
rm -f "$root/etc/apt/sources.list"
cat >"$root/etc/apt/sources.list.d/debian.sources" <<SOURCES
Types: deb
URIs: $mirror
Suites: $release $release-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb
URIs: $security
Suites: $release-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
mkdir -p "$root/usr/local/share/ca-certificates"
cp /usr/local/share/ca-certificates/*.crt "$root/usr/local/share/ca-certificates/" 2>/dev/null || true
cp /etc/resolv.conf "$root/etc/resolv.conf"
[ -s "$root/etc/hosts" ] || cp /etc/hosts "$root/etc/hosts"
chmod 1777 "$root/tmp"
for m in proc sys dev dev/pts dev/shm; do
  mount --bind "/$m" "$root/$m"
done
mkdir -p "$archives/partial"
mount --bind "$archives" "$root/var/cache/apt/archives"

git clone -q --no-checkout "$repo" "$root/root/zapovik"
git -C "$root/root/zapovik" checkout -q --detach "$commit"
echo "plain-debian.sh: making the plain Debian $release took $((SECONDS - made)) s" >&2
[ $# -gt 0 ] || set -- bash scripts/test.sh
# NODE_EXTRA_CA_CERTS: npm in the chroot trusts the same certificates as git and apt.
chroot "$root" /usr/bin/env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
  HOME=/root LANG=C.UTF-8 CI=true NODE_EXTRA_CA_CERTS=/etc/ssl/certs/ca-certificates.crt \
  /bin/bash -c 'cd /root/zapovik && exec "$@"' "plain-debian-$release" "$@"
