#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zapovik contributors
# SPDX-License-Identifier: MIT
# Builds every deliverable into one folder, as a release page lists them: the .deb for
# x86-64, arm64 and armhf, the Windows zips and MSIs for x64 and x86, the web zip and each program as one page, with
# SHA256SUMS of them all.
#   release.sh [--builds DIR] [--signing-key P12 --signing-password-file FILE]
#              [--gpg-key KEY] OUT-DIR [PRESET...]
# Each package is the one its preset's cpack makes, moved into OUT-DIR, which must be new or
# empty, so that no package of an earlier run can pass for one of this run. PRESET names the
# builds to pack (default, arm64, armhf, windows, windows-x86, web; all of them unless named). Each build
# is DIR/PRESET (DIR is build/ unless given), configured once, as a developer's is, and
# brought up to date. A PKCS#12 key signs the Windows programs and MSIs, as cpack signs them
# (packaging/windows/signing.cmake); a GPG key signs SHA256SUMS into SHA256SUMS.asc.
set -euo pipefail
cd "$(dirname "$0")/.."

usage() {
  echo "usage: release.sh [--builds DIR] [--signing-key P12 --signing-password-file FILE] [--gpg-key KEY] OUT-DIR [PRESET...]" >&2
  exit 2
}
builds=build
signing=()
gpg_key=""
while [ $# -gt 0 ]; do
  case $1 in
    --builds) builds=${2:?}; shift 2 ;;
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
staging=$(mktemp -d "$out/.staging.XXXXXX")
trap 'rm -rf "$staging"' EXIT

for preset in "${presets[@]}"; do
  build=$builds/$preset
  [ -f "$build/CMakeCache.txt" ] || cmake --preset "$preset" -B "$build"
  cmake --build "$build"
  extra=()
  case $preset in windows | windows-x86) extra=("${signing[@]}") ;; esac
  cpack --config "$build/CPackConfig.cmake" -B "$staging/$preset" "${extra[@]}" >/dev/null
  # The packages, and not cpack's work folder or the External generator's JSON beside them.
  find "$staging/$preset" -maxdepth 1 -type f \( -name '*.deb' -o -name '*.zip' -o -name '*.msi' -o -name '*.html' \) \
    -exec mv -n -t "$out" {} +
done

# Summed into the staging folder first, so that the list does not name SHA256SUMS itself.
(cd "$out" && find . -maxdepth 1 -type f -printf '%P\n' | LC_ALL=C sort | xargs sha256sum >"$staging/SHA256SUMS")
mv "$staging/SHA256SUMS" "$out/"
if [ -n "$gpg_key" ]; then
  gpg --batch --yes --local-user "$gpg_key" --armor --detach-sign --output "$out/SHA256SUMS.asc" "$out/SHA256SUMS"
fi
echo "release.sh: in $out:" >&2
(cd "$out" && find . -maxdepth 1 -type f -printf '  %10s  %P\n' | LC_ALL=C sort -k2) >&2
