#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zapovik contributors
# SPDX-License-Identifier: MIT
# The packages signed with a throw-away self-signed code-signing certificate: each program
# in the zip and in the MSI, and the MSI itself, verify against it; the built programs stay
# unsigned; a signed program runs its whole dictation under Wine, on the current X display.
# Then each kind of bad key or password stops the packaging with one line that names it,
# and leaves no package of that name behind, not even an unsigned one from before.
#   signed-packages.sh OPENSSL OSSLSIGNCODE BUILD-DIR ARCHITECTURE -- WINE-COMMAND...
# WINE-COMMAND runs a Windows program, e.g. cmake/wine-run.sh PREFIX; without one, no
# program is run.
set -euo pipefail
openssl=$1
osslsigncode=$2
build=$(realpath "$3")
architecture=$4
shift 5
wine=("$@")
here=$(dirname "$(realpath "$0")")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
name=$(sed -n 's/^set(CPACK_PACKAGE_FILE_NAME "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
[ "$name" != "${name%-windows-"$architecture"}" ] || { echo "FAIL: no $architecture packages in $build" >&2; exit 1; }

# The key, as a school's IT would get it from a certificate authority.
"$here/make-signing-key.sh" "$openssl" "$work"
signing=(-D "CPACK_ZAPOVIK_SIGNING_KEY=$work/key.p12" -D "CPACK_ZAPOVIK_SIGNING_PASSWORD_FILE=$work/password")

verify() { "$osslsigncode" verify -CAfile "$work/certificate.pem" -in "$1" >"$work/verified" 2>&1; }
expect_signed() {
  if verify "$1"; then
    echo "signed and verified: $2"
  else
    fail "$2 does not verify: $(grep -v '^$' "$work/verified" | tail -n 2 | tr '\n' ' ')"
  fi
}

echo "packages signed with a key"
cpack --config "$build/CPackConfig.cmake" -B "$work/signed" "${signing[@]}" >/dev/null
mkdir "$work/zip" "$work/msi"
unzip -q "$work/signed/$name.zip" -d "$work/zip"
msiextract -C "$work/msi" "$work/signed/$name.msi" >/dev/null
for program in zapovik.exe zapovik-fixed.exe; do
  expect_signed "$work/zip/$program" "$program in the zip"
  expect_signed "$(find "$work/msi" -name "$program")" "$program in the MSI"
  verify "$build/app/$program" && fail "the built $program was signed too"
done
expect_signed "$work/signed/$name.msi" "$name.msi"

if [ ${#wine[@]} -gt 0 ]; then
  echo "the signed zapovik.exe, a whole dictation"
  "$here/../program/run-dictation.sh" --period 2 -- "${wine[@]}" "$work/zip/zapovik.exe" ||
    fail "the signed program did not run its dictation"
else
  echo "no Wine here runs a program of this kind: the signed zapovik.exe's dictation is left out"
fi

# Each bad input, as the key and password variables give it, and what the one line names.
echo "wrong" >"$work/wrong-password"
bad_inputs=(
  "a wrong password|$work/key.p12|$work/wrong-password|Wrong password"
  "no such key|$work/no-such.p12|$work/password|$work/no-such.p12 (ZAPOVIK_SIGNING_KEY) is not a file"
  "no such password file|$work/key.p12|$work/no-such-password|$work/no-such-password (ZAPOVIK_SIGNING_PASSWORD_FILE) is not a file"
  "a key that is not PKCS#12|$work/certificate.pem|$work/password|$work/certificate.pem"
  "a key without a password file|$work/key.p12||no ZAPOVIK_SIGNING_PASSWORD_FILE"
)
cpack --config "$build/CPackConfig.cmake" -B "$work/unsigned" >/dev/null
case_number=0
for bad in "${bad_inputs[@]}"; do
  IFS='|' read -r what key password named <<<"$bad"
  out=$work/bad-$((++case_number))
  # An unsigned package from an earlier run, under the names the signed ones would have.
  mkdir "$out"
  cp "$work/unsigned/$name.zip" "$work/unsigned/$name.msi" "$out/"
  if cpack --config "$build/CPackConfig.cmake" -B "$out" -D "CPACK_ZAPOVIK_SIGNING_KEY=$key" \
    -D "CPACK_ZAPOVIK_SIGNING_PASSWORD_FILE=$password" >/dev/null 2>"$out.errors"; then
    fail "$what: the packaging went on"
  fi
  lines=$(grep 'cannot sign' "$out.errors" || true)
  echo "$what: $lines"
  [ "$(grep -c . <<<"$lines")" -eq 1 ] || fail "$what: expected one line that says it cannot sign"
  grep -qF -- "$named" <<<"$lines" || fail "$what: the line does not name $named"
  for package in "$out/$name.zip" "$out/$name.msi"; do
    [ ! -e "$package" ] || fail "$what: $(basename "$package") is still there"
  done
done

[ "$failures" -eq 0 ] && echo "PASS: signed packages verify and run; bad keys and passwords stop the packaging"
[ "$failures" -eq 0 ]
