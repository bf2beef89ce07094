#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zapovik contributors
# SPDX-License-Identifier: MIT
# scripts/release.sh, on the builds the test run has made already: its folder holds each
# platform's packages, byte for byte as that platform's own cpack makes them, and nothing
# else but SHA256SUMS, which sha256sum -c accepts, and its signature by a throw-away GPG key.
# With a throw-away code-signing key, its Windows MSI and programs verify. It refuses a
# folder that holds files already.
#   release-folder.sh SOURCE-DIR BUILDS-DIR OPENSSL OSSLSIGNCODE
# BUILDS-DIR holds the builds of the presets default, windows, windows-x86 and web, and of the
# ARM presets that the run has made (scripts/test.sh makes arm64 on Debian 13, armhf on 12).
set -euo pipefail
source_dir=$(realpath "$1")
builds=$(realpath "$2")
openssl=$3
osslsigncode=$4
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
export GNUPGHOME=$work/gnupg
finish() {
  gpgconf --homedir "$GNUPGHOME" --kill gpg-agent 2>/dev/null || true
  rm -rf "$work"
}
trap finish EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

mkdir -m 700 "$GNUPGHOME"
gpg --batch --passphrase '' --quick-gen-key 'Zapovik test release <release@zapovik.invalid>' ed25519 sign 1d \
  2>"$work/gpg.log" || { cat "$work/gpg.log" >&2; exit 1; }
gpg_key=$(gpg --list-secret-keys --with-colons 2>/dev/null | awk -F: '$1 == "fpr" { print $10; exit }')

release=$work/release
"$source_dir/scripts/release.sh" --builds "$builds" --gpg-key "$gpg_key" "$release" "${presets[@]}" >/dev/null 2>"$work/release.log" ||
  { cat "$work/release.log" >&2; echo "FAIL: release.sh failed" >&2; exit 1; }

# Each platform's own packages, once release.sh has brought its build up to date, as each
# preset's cpack names them.
declare -A packages=(
  [default]='zapovik_*_amd64.deb'
  [arm64]='zapovik_*_arm64.deb'
  [armhf]='zapovik_*_armhf.deb'
  [windows]='zapovik-*-windows-x64.zip zapovik-*-windows-x64.msi'
  [windows-x86]='zapovik-*-windows-x86.zip zapovik-*-windows-x86.msi'
  [web]='zapovik-*-web.zip zapovik-*-dyktant.html zapovik-fixed-*-dyktant-8-sekund.html zapovik-*-svii-dyktant.html'
)
expected=()
for preset in "${presets[@]}"; do
  cpack --config "$builds/$preset/CPackConfig.cmake" -B "$work/per-platform/$preset" >/dev/null
  for pattern in ${packages[$preset]}; do
    # shellcheck disable=SC2206 # the pattern names one package
    found=("$work/per-platform/$preset"/$pattern)
    [ -f "${found[0]}" ] || { echo "FAIL: the $preset preset's cpack made no $pattern" >&2; exit 1; }
    expected+=("$(basename "${found[0]}")")
    cp "${found[0]}" "$work/per-platform/"
  done
done

held=$(cd "$release" && find . -mindepth 1 -maxdepth 1 -printf '%P\n' | LC_ALL=C sort | tr '\n' ' ')
wanted=$(printf '%s\n' "${expected[@]}" SHA256SUMS SHA256SUMS.asc | LC_ALL=C sort | tr '\n' ' ')
echo "the release folder holds: $held"
[ "$held" = "$wanted" ] || fail "expected exactly: $wanted"
for package in "${expected[@]}"; do
  if cmp -s "$work/per-platform/$package" "$release/$package"; then
    echo "same as its platform's cpack makes it: $package ($(stat -c %s "$release/$package") bytes)"
  else
    fail "$package is not the one its platform's cpack makes"
  fi
done
(cd "$release" && sha256sum --quiet -c SHA256SUMS) || fail "sha256sum -c SHA256SUMS"
summed=$(awk '{ print $2 }' "$release/SHA256SUMS" | LC_ALL=C sort | tr '\n' ' ')
[ "$summed" = "$(printf '%s\n' "${expected[@]}" | LC_ALL=C sort | tr '\n' ' ')" ] ||
  fail "SHA256SUMS lists $summed"
gpg --batch --quiet --verify "$release/SHA256SUMS.asc" "$release/SHA256SUMS" 2>"$work/gpg.log" ||
  { cat "$work/gpg.log" >&2; fail "SHA256SUMS.asc does not verify"; }

before=$(cd "$release" && sha256sum -- *)
if "$source_dir/scripts/release.sh" --builds "$builds" "$release" web >/dev/null 2>&1; then
  fail "release.sh went on into a folder that holds a release already"
fi
[ "$(cd "$release" && sha256sum -- *)" = "$before" ] || fail "the refused run changed the folder"

# The Windows signing, as cpack does it; tests/win32/signed-packages.sh tests it whole.
"$(dirname "$0")/../win32/make-signing-key.sh" "$openssl" "$work"
"$source_dir/scripts/release.sh" --builds "$builds" --signing-key "$work/key.p12" \
  --signing-password-file "$work/password" "$work/signed" windows >/dev/null 2>"$work/release.log" ||
  { cat "$work/release.log" >&2; fail "release.sh with a signing key failed"; }
for msi in "$work"/signed/*.msi; do
  if "$osslsigncode" verify -CAfile "$work/certificate.pem" -in "$msi" >/dev/null 2>&1; then
    echo "signed and verified: $(basename "$msi")"
  else
    fail "$(basename "$msi") does not verify"
  fi
done
mkdir "$work/unzipped"
unzip -q "$work"/signed/*.zip -d "$work/unzipped"
"$osslsigncode" verify -CAfile "$work/certificate.pem" -in "$work/unzipped/zapovik.exe" >/dev/null 2>&1 ||
  fail "zapovik.exe in the signed zip does not verify"

[ "$failures" -eq 0 ] && echo "PASS: the release folder is every platform's packages, summed and signed"
[ "$failures" -eq 0 ]
