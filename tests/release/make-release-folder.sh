#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zapovik contributors
# SPDX-License-Identifier: MIT
# The release folder that the release tests check and serve, made once by scripts/release.sh
# on the builds the test run has made already, its checksums signed by a throw-away GPG key,
# with a .deb of the other Debian release beside this one's. LINK then points to the work
# folder, in /tmp, which holds release/ (the folder), gnupg/ (the key), other-release/ (the
# other release's .deb) and per-platform/ (each preset's packages as its own cpack makes them).
#   make-release-folder.sh SOURCE-DIR BUILDS-DIR LINK
#   make-release-folder.sh --remove LINK
# BUILDS-DIR holds the builds of the presets default, windows, windows-x86 and web, and of the
# ARM presets that the run has made (scripts/test.sh makes arm64 on Debian 13, armhf on 12).
# The work folder can be read by all, as the servers that serve it run as nobody where the
# test runs as root.
set -euo pipefail
if [ "$1" = --remove ]; then
  [ ! -L "$2" ] || rm -rf "$(readlink "$2")"
  rm -f "$2"
  exit 0
fi
source_dir=$(realpath "$1")
builds=$(realpath "$2")
link=$3
rm -f "$link"
presets=(default windows windows-x86 web)
for preset in "${presets[@]}"; do
  if [ ! -f "$builds/$preset/CPackConfig.cmake" ]; then
    echo "SKIP: no build of the $preset preset in $builds; scripts/test.sh makes all four before this test"
    exit 77
  fi
done
for preset in arm64 armhf; do
  [ ! -f "$builds/$preset/CPackConfig.cmake" ] || presets+=("$preset")
done
command -v gpg >/dev/null || { echo "FAIL: gpg is not installed (scripts/install-deps.sh installs it)" >&2; exit 1; }

work=$(mktemp -d /tmp/zapovik-release.XXXXXX)
chmod 755 "$work"
export GNUPGHOME=$work/gnupg
finish() {
  gpgconf --homedir "$GNUPGHOME" --kill gpg-agent 2>/dev/null || true
  [ -L "$link" ] || rm -rf "$work"
}
trap finish EXIT

mkdir -m 700 "$GNUPGHOME"
gpg --batch --passphrase '' --quick-gen-key 'Zapovik test release <release@zapovik.invalid>' ed25519 sign 1d \
  2>"$work/gpg.log" || { cat "$work/gpg.log" >&2; exit 1; }
gpg_key=$(gpg --list-secret-keys --with-colons 2>/dev/null | awk -F: '$1 == "fpr" { print $10; exit }')

# Each platform's own packages, as each preset's cpack makes them of its build brought up to
# date, to compare with the folder's; release.sh, which follows, then builds nothing again.
declare -A packages=(
  [default]='zapovik_*_amd64.deb'
  [arm64]='zapovik_*_arm64.deb'
  [armhf]='zapovik_*_armhf.deb'
  [windows]='zapovik-*-windows-x64.zip zapovik-*-windows-x64.msi'
  [windows-x86]='zapovik-*-windows-x86.zip zapovik-*-windows-x86.msi'
  [web]='zapovik-*-web.zip zapovik-*-dyktant.html zapovik-fixed-*-dyktant-8-sekund.html zapovik-*-svii-dyktant.html'
)
mkdir "$work/per-platform"
for preset in "${presets[@]}"; do
  cmake --build "$builds/$preset" >/dev/null
  cpack --config "$builds/$preset/CPackConfig.cmake" -B "$work/cpack/$preset" >/dev/null
  for pattern in ${packages[$preset]}; do
    # shellcheck disable=SC2206 # the pattern names one package
    found=("$work/cpack/$preset"/$pattern)
    [ -f "${found[0]}" ] || { echo "FAIL: the $preset preset's cpack made no $pattern" >&2; exit 1; }
    mv "${found[0]}" "$work/per-platform/"
  done
done
rm -rf "$work/cpack"

# The other Debian release's .deb, in a folder that release.sh takes with --debs: this machine
# builds its own release's alone, so a stand-in, this .deb with the other release's version,
# as packaging/linux names a build there.
deb=$(echo "$work"/per-platform/zapovik_*_amd64.deb)
version=$(dpkg-deb -f "$deb" Version)
case $version in *~deb13) other_version=${version%~deb13}~deb12 ;; *) other_version=${version%~deb*}~deb13 ;; esac
mkdir "$work/other-release"
dpkg-deb -R "$deb" "$work/unpacked-deb"
sed -i "s/^Version: .*/Version: $other_version/" "$work/unpacked-deb/DEBIAN/control"
dpkg-deb --root-owner-group -Zgzip -b "$work/unpacked-deb" "$work/other-release/zapovik_${other_version}_amd64.deb" >/dev/null
rm -rf "$work/unpacked-deb"

"$source_dir/scripts/release.sh" --builds "$builds" --debs "$work/other-release" --gpg-key "$gpg_key" "$work/release" \
  "${presets[@]}" >/dev/null 2>"$work/release.log" || { cat "$work/release.log" >&2; echo "FAIL: release.sh failed" >&2; exit 1; }
ln -s "$work" "$link"
echo "PASS: release.sh made $work/release"
