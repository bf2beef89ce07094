#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zapovik contributors
# SPDX-License-Identifier: MIT
# The folder scripts/release.sh made (make-release-folder.sh) is the web zip's site, byte for
# byte, and in its download/ each platform's packages, byte for byte as that platform's own
# cpack makes them, and the other Debian release's .deb, each .deb named as its control says;
# beside them SHA256SUMS, which sha256sum -c accepts, its signature by a throw-away GPG key,
# and the page «Завантажити», and nothing else; the service worker keeps none of them. The web
# zip alone sums its pages of one file.
# With a throw-away code-signing key, its Windows MSI and programs verify. It refuses a folder
# that holds files already.
#   release-folder.sh SOURCE-DIR BUILDS-DIR LINK OPENSSL OSSLSIGNCODE
# LINK is make-release-folder.sh's; BUILDS-DIR holds the builds it packed.
set -euo pipefail
source_dir=$(realpath "$1")
builds=$(realpath "$2")
link=$3
openssl=$4
osslsigncode=$5
[ -d "$link/release" ] || { echo "SKIP: no release folder: make-release-folder.sh made none"; exit 77; }
made=$(realpath "$link")
release=$made/release
work=$(mktemp -d /tmp/zapovik-release-check.XXXXXX)
export GNUPGHOME=$made/gnupg
finish() {
  gpgconf --homedir "$GNUPGHOME" --kill gpg-agent 2>/dev/null || true
  rm -rf "$work"
}
trap finish EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
sorted() { LC_ALL=C sort | tr '\n' ' '; }

# The site, as the web zip holds it; the page «Завантажити» and the sums of download/ are
# release.sh's own, of every package.
mkdir "$work/site"
unzip -q "$made"/per-platform/zapovik-*-web.zip -d "$work/site"
written='download/index.html download/SHA256SUMS'
mapfile -t packages < <(cd "$made/per-platform" && ls; cd "$made/other-release" && ls)
held=$(cd "$release" && find . -mindepth 1 -not -type d -printf '%P\n' | sorted)
# The pages of one file are the zip's and packages of their own, in download/ once.
wanted=$( (cd "$work/site" && find . -type f -printf '%P\n'; printf 'download/%s\n' "${packages[@]}" SHA256SUMS.asc) |
  LC_ALL=C sort -u | tr '\n' ' ')
echo "the release folder holds: $held"
[ "$held" = "$wanted" ] || fail "expected exactly: $wanted"
while IFS= read -r file; do
  [[ " $written " == *" $file "* ]] && continue
  cmp -s "$work/site/$file" "$release/$file" || fail "$file is not the web zip's"
done < <(cd "$work/site" && find . -type f -printf '%P\n')
for package in "${packages[@]}"; do
  for from in "$made/per-platform" "$made/other-release"; do
    [ -f "$from/$package" ] || continue
    if cmp -s "$from/$package" "$release/download/$package"; then
      echo "same as $(basename "$from")/: $package ($(stat -c %s "$release/download/$package") bytes)"
    else
      fail "$package is not the one of $(basename "$from")/"
    fi
  done
done

# Each .deb is named as dpkg-name would name it from its control, and this machine's own are
# of the Debian release it runs.
# shellcheck source=/dev/null
. /etc/os-release
for deb in "$release"/download/*.deb; do
  control_name=$(dpkg-deb -f "$deb" Package)_$(dpkg-deb -f "$deb" Version)_$(dpkg-deb -f "$deb" Architecture).deb
  [ "$(basename "$deb")" = "$control_name" ] || fail "$(basename "$deb") is $control_name by its control"
done
if [ "${ID:-}" = debian ] && [ -n "${VERSION_ID:-}" ]; then
  for deb in "$made"/per-platform/*.deb; do
    [[ $(dpkg-deb -f "$deb" Version) == *~deb$VERSION_ID ]] || fail "$(basename "$deb") is not named for Debian $VERSION_ID"
  done
fi

(cd "$release/download" && sha256sum --quiet -c SHA256SUMS) || fail "sha256sum -c SHA256SUMS"
summed=$(awk '{ print $2 }' "$release/download/SHA256SUMS" | sorted)
[ "$summed" = "$(printf '%s\n' "${packages[@]}" | sorted)" ] || fail "SHA256SUMS lists $summed"
gpg --batch --quiet --verify "$release/download/SHA256SUMS.asc" "$release/download/SHA256SUMS" 2>"$work/gpg.log" ||
  { cat "$work/gpg.log" >&2; fail "SHA256SUMS.asc does not verify"; }

# The service worker keeps the site's own files, and nothing of download/: a visit downloads
# no package.
! grep -q '"download/' "$release/service-worker.js" || fail "the service worker keeps files of download/"

# The web zip alone: its page «Завантажити» is of its pages of one file, which its sums list.
(cd "$work/site/download" && sha256sum --quiet -c SHA256SUMS) || fail "sha256sum -c SHA256SUMS of the web zip"
summed=$(awk '{ print $2 }' "$work/site/download/SHA256SUMS" | sorted)
pages=$(cd "$work/site/download" && find . -name '*.html' -not -name index.html -printf '%P\n' | sorted)
[ "$summed" = "$pages" ] || fail "the web zip's SHA256SUMS lists $summed, not its pages $pages"

before=$(cd "$release" && find . -type f -exec sha256sum {} + | LC_ALL=C sort)
if "$source_dir/scripts/release.sh" --builds "$builds" "$release" web >/dev/null 2>&1; then
  fail "release.sh went on into a folder that holds a release already"
fi
[ "$(cd "$release" && find . -type f -exec sha256sum {} + | LC_ALL=C sort)" = "$before" ] || fail "the refused run changed the folder"

# The Windows signing, as cpack does it; tests/win32/signed-packages.sh tests it whole. Without
# the web preset there is no site, and so no page «Завантажити».
"$(dirname "$0")/../win32/make-signing-key.sh" "$openssl" "$work"
"$source_dir/scripts/release.sh" --builds "$builds" --signing-key "$work/key.p12" \
  --signing-password-file "$work/password" "$work/signed" windows >/dev/null 2>"$work/release.log" ||
  { cat "$work/release.log" >&2; fail "release.sh with a signing key failed"; }
for msi in "$work"/signed/download/*.msi; do
  if "$osslsigncode" verify -CAfile "$work/certificate.pem" -in "$msi" >/dev/null 2>&1; then
    echo "signed and verified: $(basename "$msi")"
  else
    fail "$(basename "$msi") does not verify"
  fi
done
mkdir "$work/unzipped"
unzip -q "$work"/signed/download/*.zip -d "$work/unzipped"
"$osslsigncode" verify -CAfile "$work/certificate.pem" -in "$work/unzipped/zapovik.exe" >/dev/null 2>&1 ||
  fail "zapovik.exe in the signed zip does not verify"
signed=$(cd "$work/signed" && find . -type f -printf '%P\n' | sorted)
[[ $signed == *download/SHA256SUMS* && $signed != *index.html* ]] ||
  fail "the folder without the site holds $signed"

[ "$failures" -eq 0 ] && echo "PASS: the release folder is the site and every platform's packages, summed and signed"
[ "$failures" -eq 0 ]
