#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zapovik contributors
# SPDX-License-Identifier: MIT
# Installs what one job needs, and nothing more:
#   install-deps.sh [--check] [run|web|test]
#   run   building and running zapovik and zapovik-fixed (Qt 6), on any Debian architecture
#   web   building the web pages and serving them (Emscripten, Node.js)
#   test  everything: both of the above, and every test of every preset (the default)
# --check installs nothing and runs no apt; it names the packages that are missing, if any,
# and then exits 1.
#
# run and web take the same package names on a system that is Debian-based but not Debian
# 12 or 13 (Ubuntu, Linux Mint, Raspbian), after a line that says so; test takes Debian 12
# and 13 alone. Each package is named as both releases name it: clang, clang-tidy and
# libclang-rt-dev are each release's own LLVM, and Liberation 2 is fonts-liberation2 on 12,
# fonts-liberation on 13 (where fonts-liberation2 is an empty package that brings it).
set -euo pipefail

check=false
if [ "${1:-}" = --check ]; then check=true; shift; fi
role=${1:-test}

# The fonts the window is drawn in (window/font-stand-ins.txt), also the pages' fonts and the
# icon's; convert and icotool draw the icon as the build configures.
fonts=(fonts-liberation fonts-liberation2 fonts-dejavu-core)
run_packages=(
  build-essential cmake ninja-build
  qt6-base-dev libgl-dev libx11-dev libxcb1-dev qt6-wayland
  "${fonts[@]}" imagemagick icoutils
)
web_packages=(
  cmake ninja-build emscripten nodejs
  fonttools python3-fonttools python3-brotli
  "${fonts[@]}" imagemagick
)
test_packages=(
  pkg-config git ca-certificates
  googletest libgtest-dev
  xvfb xauth x11-utils xdotool bc
  g++-mingw-w64-x86-64 binutils-mingw-w64-x86-64 wine wine64 fonts-wine wixl msitools faketime
  g++-mingw-w64-i686 binutils-mingw-w64-i686 wine32:i386 osslsigncode openssl
  clang libclang-rt-dev clang-tidy valgrind gdb procps
  desktop-file-utils appstream dpkg-dev file unzip
  libxtst-dev
  linux-perf
  reuse lintian groff man-db
  openbox wmctrl x11-xserver-utils weston
  dbus at-spi2-core python3-pyatspi python3-gi gir1.2-atspi-2.0
  chromium firefox-esr webkit2gtk-driver
  gpg gpg-agent
  qemu-user
  # The hosts that the release folder is served by in its test, each started by the test on
  # a port of its own: apache2-bin is Apache's server without the service, and media-types
  # the types it reads. nginx and lighttpd come with theirs, which are kept off (below).
  nginx lighttpd apache2-bin media-types
)
# The ARM builds: Debian's cross compilers and each architecture's own packages beside the
# build machine's (multiarch), which qemu-user runs the programs and their tests with.
for architecture in arm64 armhf; do
  test_packages+=("crossbuild-essential-$architecture")
  for package in qt6-base-dev libgl-dev libx11-dev libxcb1-dev; do
    test_packages+=("$package:$architecture")
  done
done
case "$role" in
  run) packages=("${run_packages[@]}") ;;
  web) packages=("${web_packages[@]}") ;;
  test) packages=("${run_packages[@]}" "${web_packages[@]}" "${test_packages[@]}") ;;
  *) echo "install-deps.sh: the job is run, web or test, not '$role'" >&2; exit 2 ;;
esac

# shellcheck source=/dev/null
. /etc/os-release 2>/dev/null || true
case "${ID:-}:${VERSION_ID:-}" in
  debian:12 | debian:13) ;;
  *)
    if [ "$role" != test ] && [[ " ${ID:-} ${ID_LIKE:-} " =~ \ (debian|ubuntu)\  ]]; then
      $check || echo "install-deps.sh: $PRETTY_NAME is not a system this project is tested on (Debian 12 and 13); trying Debian's package names" >&2
    else
      echo "install-deps.sh: Debian 12 or 13 is needed for the $role packages; found ${PRETTY_NAME:-a system without /etc/os-release}" >&2
      exit 1
    fi ;;
esac

sudo_if_needed() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }

missing=()
for p in "${packages[@]}"; do
  [[ " ${missing[*]} " == *" $p "* ]] && continue
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
# The tests' runner comes with Debian's npm, unless some npm is there already (a nodejs
# package of another source brings its own, which Debian's would conflict with).
if [ "$role" = test ] && ! command -v npm >/dev/null; then missing+=(npm); fi
if $check; then
  [ ${#missing[@]} -eq 0 ] && exit 0
  echo "install-deps.sh: missing ${#missing[@]} packages: ${missing[*]}" >&2
  exit 1
fi

if [ ${#missing[@]} -gt 0 ]; then
  # Packages of other architectures: the 32-bit Windows programs run under Debian's 32-bit
  # Wine, of i386, in the same prefix as the 64-bit ones; the ARM builds take arm64's and
  # armhf's.
  for architecture in $(printf '%s\n' "${missing[@]}" | sed -n 's/^[^:]*:\([a-z0-9]*\)$/\1/p' | sort -u); do
    dpkg --print-foreign-architectures | grep -qx "$architecture" || sudo_if_needed dpkg --add-architecture "$architecture"
  done
  echo "install-deps.sh: installing ${#missing[@]} packages: ${missing[*]}" >&2
  sudo_if_needed apt-get update -qq
  # A package this system lacks is named before anything is installed.
  for p in "${missing[@]}"; do
    apt-cache show --no-all-versions "$p" >/dev/null 2>&1 ||
      { echo "install-deps.sh: $PRETTY_NAME has no package $p" >&2; exit 1; }
  done
  # nginx and lighttpd, which the release folder's test starts itself on ports of its own,
  # come with services that their installation starts on port 80, where the second then
  # fails, and so the install: they are installed apart, with the services of that install
  # kept from starting (invoke-rc.d's policy: 101, not now), which then stay off.
  servers=()
  others=()
  for p in "${missing[@]}"; do
    case $p in nginx | lighttpd) servers+=("$p") ;; *) others+=("$p") ;; esac
  done
  apt_install() { DEBIAN_FRONTEND=noninteractive sudo_if_needed apt-get install -y -qq --no-install-recommends "$@"; }
  [ ${#others[@]} -eq 0 ] || apt_install "${others[@]}"
  if [ ${#servers[@]} -gt 0 ]; then
    policy=/usr/sbin/policy-rc.d
    if [ -e "$policy" ]; then
      apt_install "${servers[@]}"
    else
      printf '#!/bin/sh\nexit 101\n' | sudo_if_needed tee "$policy" >/dev/null
      sudo_if_needed chmod 755 "$policy"
      status=0
      apt_install "${servers[@]}" || status=$?
      sudo_if_needed rm -f "$policy"
      [ "$status" -eq 0 ] || exit "$status"
      if [ -d /run/systemd/system ]; then
        sudo_if_needed systemctl disable --quiet "${servers[@]}" 2>/dev/null || true
      fi
    fi
  fi
fi

# The page tests' runner, from the npm registry as its lock file pins it, without running
# any install script of a package; the tests drive Debian's chromium, firefox-esr and
# WebKitWebDriver, so no browser is fetched. Its version is one that still runs on Debian
# 12's Node.js 18.
if [ "$role" = test ]; then
  web_tests=$(dirname "$0")/../tests/web
  installed_lock=$web_tests/node_modules/.installed-package-lock.json
  if ! cmp -s "$web_tests/package-lock.json" "$installed_lock"; then
    npm ci --prefix "$web_tests" --ignore-scripts --no-audit --no-fund --loglevel=error
    cp "$web_tests/package-lock.json" "$installed_lock"
  fi
fi
