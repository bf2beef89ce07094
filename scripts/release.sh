#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zapovik contributors
# SPDX-License-Identifier: MIT
# Builds every deliverable into one folder that is itself a static site, for a release page
# or any web host: the site of the web zip at its top, and in its download/ every package
# (the .deb for x86-64, arm64 and armhf, the Windows zips and MSIs for x64 and x86, the web zip
# and each program as one page), SHA256SUMS of them all, and the site's page «Завантажити»,
# which lists each with its size, its sum and who should take it.
#   release.sh [--builds DIR] [--debs DIR] [--signing-key P12 --signing-password-file FILE]
#              [--gpg-key KEY] OUT-DIR [PRESET...]
# Each package is the one its preset's cpack makes, moved into OUT-DIR, which must be new or
# empty, so that no package of an earlier run can pass for one of this run. PRESET names the
# builds to pack (default, arm64, armhf, windows, windows-x86, web; all of them unless named);
# without web there is no site, and download/ holds the packages and SHA256SUMS alone. Each
# build is DIR/PRESET (DIR is build/ unless given), configured once, as a developer's is, and
# brought up to date. --debs DIR adds the .debs in DIR, which the other Debian release built
# (each .deb's version names the release that built it, packaging/linux), so that the folder
# offers both releases'. A PKCS#12 key signs the Windows programs and MSIs, as cpack signs them
# (packaging/windows/signing.cmake); a GPG key signs SHA256SUMS into SHA256SUMS.asc.
set -euo pipefail
cd "$(dirname "$0")/.."

usage() {
  echo "usage: release.sh [--builds DIR] [--debs DIR] [--signing-key P12 --signing-password-file FILE] [--gpg-key KEY] OUT-DIR [PRESET...]" >&2
  exit 2
}
builds=build
other_debs=""
signing=()
gpg_key=""
while [ $# -gt 0 ]; do
  case $1 in
    --builds) builds=${2:?}; shift 2 ;;
    --debs) other_debs=$(realpath "${2:?}"); shift 2 ;;
    --signing-key) signing+=(-D "CPACK_ZAPOVIK_SIGNING_KEY=$(realpath "${2:?}")"); shift 2 ;;
    --signing-password-file) signing+=(-D "CPACK_ZAPOVIK_SIGNING_PASSWORD_FILE=$(realpath "${2:?}")"); shift 2 ;;
    --gpg-key) gpg_key=${2:?}; shift 2 ;;
    -*) usage ;;
    *) break ;;
  esac
done
[ $# -ge 1 ] || usage
out=$1
shift
presets=("$@")
[ ${#presets[@]} -gt 0 ] || presets=(default arm64 armhf windows windows-x86 web)

if [ -e "$out" ] && [ -n "$(ls -A "$out")" ]; then
  echo "release.sh: $out is not empty; a release goes into a new or empty folder" >&2
  exit 1
fi
mkdir -p "$out"
out=$(realpath "$out")
downloads=$out/download
mkdir "$downloads"
staging=$(mktemp -d "$out/.staging.XXXXXX")
trap 'rm -rf "$staging"' EXIT

# download/ takes a package once: a page of one file that the web zip holds already must be
# the same file, and a name of two packages stops the release.
take() {
  local package=$1 name
  name=$(basename "$package")
  if [ -e "$downloads/$name" ]; then
    cmp -s "$package" "$downloads/$name" ||
      { echo "release.sh: two packages are named $name" >&2; exit 1; }
    rm "$package"
  else
    mv "$package" "$downloads/"
  fi
}

site=false
for preset in "${presets[@]}"; do
  build=$builds/$preset
  [ -f "$build/CMakeCache.txt" ] || cmake --preset "$preset" -B "$build"
  cmake --build "$build"
  extra=()
  case $preset in windows | windows-x86) extra=("${signing[@]}") ;; esac
  cpack --config "$build/CPackConfig.cmake" -B "$staging/$preset" "${extra[@]}" >/dev/null
  if [ "$preset" = web ]; then
    unzip -q "$staging/web"/zapovik-*-web.zip -d "$out"
    site=true
  fi
  # The packages, and not cpack's work folder or the External generator's JSON beside them.
  while IFS= read -r -d '' package; do
    take "$package"
  done < <(find "$staging/$preset" -maxdepth 1 -type f \( -name '*.deb' -o -name '*.zip' -o -name '*.msi' -o -name '*.html' \) -print0)
done
if [ -n "$other_debs" ]; then
  debs=("$other_debs"/zapovik_*.deb)
  [ -f "${debs[0]}" ] || { echo "release.sh: $other_debs holds no zapovik_*.deb" >&2; exit 1; }
  for deb in "${debs[@]}"; do
    [ ! -e "$downloads/$(basename "$deb")" ] ||
      { echo "release.sh: $(basename "$deb") of $other_debs is one of this release's own names" >&2; exit 1; }
    cp "$deb" "$downloads/"
  done
fi

# The sums, and the page that shows them (its sums' signature too, which follows). The page
# is the site's: without the site, whose style sheets it uses, only the sums stay.
python3 packaging/web/download-page.py ${gpg_key:+--signed} "$downloads"
$site || rm "$downloads/index.html"
if [ -n "$gpg_key" ]; then
  gpg --batch --yes --local-user "$gpg_key" --armor --detach-sign --output "$downloads/SHA256SUMS.asc" "$downloads/SHA256SUMS"
fi
rm -rf "$staging"
echo "release.sh: in $out:" >&2
(cd "$out" && find . -type f -printf '  %10s  %P\n' | LC_ALL=C sort -k2) >&2
