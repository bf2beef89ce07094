#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zapovik contributors
# SPDX-License-Identifier: MIT
# Builds the .deb, checks what it holds, installs it with its dependencies, reads the
# installed manual pages, runs the installed fixed build until its window is closed, and
# removes the package again.
#   deb-installs-and-runs.sh BUILD_DIR CLOSE_TOOL RUN_DICTATION [HOMEPAGE]
# Installing needs root, so as any other user it skips (exit 77). It removes only the package
# it installed itself: with a zapovik already installed it skips too, and leaves that one as
# it is.
set -euo pipefail
build=$1
close_tool=$2
run_dictation=$3
homepage=${4:-}
[ "$(id -u)" -eq 0 ] || { echo "SKIP: installing the .deb needs root" >&2; exit 77; }
if dpkg-query -W -f='${Status}' zapovik 2>/dev/null | grep -q 'ok installed'; then
  echo "SKIP: a zapovik is installed already; this test would replace it" >&2
  exit 77
fi
out=$(mktemp -d)
installed=no
cleanup() {
  rm -rf "$out"
  if [ "$installed" = yes ]; then dpkg -r zapovik >/dev/null 2>&1 || true; fi
}
trap cleanup EXIT

cpack --config "$build/CPackConfig.cmake" -B "$out" >/dev/null
deb=$(ls "$out"/zapovik_*.deb)
contents=$(dpkg-deb -c "$deb")
for path in ./usr/bin/zapovik ./usr/bin/zapovik-fixed \
            ./usr/share/applications/org.zapovik.Zapovik.desktop \
            ./usr/share/applications/org.zapovik.ZapovikFixed.desktop \
            ./usr/share/metainfo/org.zapovik.Zapovik.metainfo.xml \
            ./usr/share/icons/hicolor/256x256/apps/org.zapovik.Zapovik.png \
            ./usr/share/icons/hicolor/16x16/apps/org.zapovik.Zapovik.png \
            ./usr/share/man/man1/zapovik.1.gz ./usr/share/man/man1/zapovik-fixed.1.gz \
            ./usr/share/man/uk/man1/zapovik.1.gz ./usr/share/man/uk/man1/zapovik-fixed.1.gz \
            ./usr/share/doc/zapovik/copyright ./usr/share/doc/zapovik/changelog.gz; do
  grep -qE " $path( -> .*)?\$" <<<"$contents" || { echo "FAIL: $path is not in the package" >&2; exit 1; }
done
dpkg-deb -f "$deb" Depends | grep -q libqt6widgets6 || { echo "FAIL: no dependency on Qt" >&2; exit 1; }
dpkg-deb -f "$deb" Recommends | grep -qw qt6-wayland || { echo "FAIL: qt6-wayland is not recommended" >&2; exit 1; }

installed=yes  # from here on, even a half-done install is this test's to remove
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$deb" >/dev/null
desktop-file-validate /usr/share/applications/org.zapovik.Zapovik.desktop /usr/share/applications/org.zapovik.ZapovikFixed.desktop
"$(dirname "$0")/../support/appstream-validates.sh" /usr/share/metainfo/org.zapovik.Zapovik.metainfo.xml "$homepage"
for language_and_heading in "C NAME" "uk НАЗВА"; do
  read -r language heading <<<"$language_and_heading"
  for program in zapovik zapovik-fixed; do
    LC_ALL=C.UTF-8 man -L "$language" -P cat "$program" 2>/dev/null | grep -q "^$heading" ||
      { echo "FAIL: man -L $language $program shows no page with $heading" >&2; exit 1; }
  done
done
"$(dirname "$0")/../support/on-private-display.sh" "$run_dictation" --close-tool "$close_tool" --before-start --close-after 1 -- /usr/bin/zapovik-fixed
echo "PASS: the package installs, validates and runs"
