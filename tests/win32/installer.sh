#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zapovik contributors
# SPDX-License-Identifier: MIT
# The MSI installer as IT staff use it, in a fresh Wine prefix on the current X display:
# a silent install for every user puts both programs under Program Files (Program Files
# (x86) for the 32-bit ones on 64-bit Windows) with their Start-menu entries and an uninstall
# entry; the installed program runs a whole dictation; an installer of a higher version
# replaces it; a silent uninstall leaves nothing behind.
#   installer.sh BUILD-DIR CHECK-PROGRAM PREFIX ARCHITECTURE
# CHECK-PROGRAM is the Windows checker; PREFIX is made anew; ARCHITECTURE is x64 or x86.
set -euo pipefail
build=$(realpath "$1")
checker=$2
prefix=$3
architecture=$4
case "$architecture" in
  x64) upgrade_code='{0F12EAF4-38D1-4A44-BAA3-407DDB17ABA0}' program_files='Program Files' ;;
  x86) upgrade_code='{231BF11C-CDA9-4D2F-B67A-F3EFA9BD552F}' program_files='Program Files (x86)' ;;
  *) echo "unknown architecture $architecture" >&2; exit 2 ;;
esac
here=$(dirname "$(realpath "$0")")
source_dir=$(realpath "$here/../..")
wine_run=$source_dir/cmake/wine-run.sh
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
run() { "$wine_run" "$prefix" "$@"; }
check() { run "$checker" "$@" | tr -d '\r'; }
value() { sed -n "s/^$1=//p"; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
# The higher version is the same programs under the next version number: no second build.
newer=${version%.*}.$((${version##*.} + 1))
cpack --config "$build/CPackConfig.cmake" -G External -B "$work/old" >/dev/null
cpack --config "$build/CPackConfig.cmake" -G External -B "$work/new" -D CPACK_PACKAGE_VERSION="$newer" \
  -D CPACK_PACKAGE_FILE_NAME="zapovik-$newer-windows-$architecture" >/dev/null
old_msi="Z:$work/old/zapovik-$version-windows-$architecture.msi"
new_msi="Z:$work/new/zapovik-$newer-windows-$architecture.msi"

rm -rf "$prefix" "$prefix.lock"
"$wine_run" "$prefix"
programs=$prefix/drive_c/$program_files/Zapovik
installed="C:\\$program_files\\Zapovik"
uninstall='Software\Microsoft\Windows\CurrentVersion\Uninstall'
# Wine's Windows Installer puts a per-machine install's Start-menu entries in the installing
# user's menu; Windows puts them in the menu of all users.
menus=("$prefix/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs"
  "$prefix/drive_c/users/$(id -un)/AppData/Roaming/Microsoft/Windows/Start Menu/Programs")
shortcuts() { find "${menus[@]}" -maxdepth 1 -name '*.lnk' -printf '%f\n' 2>/dev/null | sort | tr '\n' '|'; }

# expect_installed VERSION: the programs, their two shortcuts and the one uninstall entry;
# sets product to its product code.
expect_installed() {
  local products
  products=$(check products "$upgrade_code" | value Product)
  [ "$(grep -c . <<<"$products")" -eq 1 ] || fail "expected one product installed, found: $products"
  [ "${products#* }" = "$1" ] || fail "expected version $1 installed, found ${products#* }"
  product=${products%% *}
  for exe in zapovik.exe zapovik-fixed.exe; do
    cmp -s "$programs/$exe" "$build/app/$exe" || fail "$exe is not under $installed as built"
  done
  [ "$(find "$programs" -type f | wc -l)" -eq 2 ] || fail "$installed holds more than the two programs"
  [ "$(shortcuts)" = "Диктант (8 секунд).lnk|Диктант.lnk|" ] || fail "the Start menu holds $(shortcuts)"
  local menu target
  for entry in "Диктант:zapovik.exe" "Диктант (8 секунд):zapovik-fixed.exe"; do
    for menu in "${menus[@]}"; do
      [ -e "$menu/${entry%%:*}.lnk" ] || continue
      target=$(check shortcut "Z:$menu/${entry%%:*}.lnk" | value Target)
      [ "$target" = "$installed\\${entry#*:}" ] || fail "${entry%%:*} starts $target"
    done
  done
  local entry_values
  entry_values=$(check registry "$uninstall\\$product")
  echo "$entry_values" | grep -E '^(DisplayName|Publisher|DisplayVersion|DisplayIcon)='
  [ "$(value DisplayName <<<"$entry_values")" = "Диктант" ] || fail "DisplayName is not Диктант"
  [ "$(value Publisher <<<"$entry_values")" = "Zapovik contributors" ] || fail "Publisher is not Zapovik contributors"
  [ "$(value DisplayVersion <<<"$entry_values")" = "$1" ] || fail "DisplayVersion is not $1"
  [ "$(value DisplayIcon <<<"$entry_values")" = "$installed\\zapovik.exe,0" ] ||
    fail "DisplayIcon is not the program's icon"
}

# As docs/windows.md tells an administrator to install for every user.
echo "silent install of $version for every user"
run msiexec /i "$old_msi" ALLUSERS=1 /qn || fail "msiexec /i ALLUSERS=1 /qn ended with $?"
expect_installed "$version"
old_product=$product

echo "the installed zapovik.exe, a whole dictation"
"$source_dir/tests/program/run-dictation.sh" --period 2 -- "$wine_run" "$prefix" "$installed\\zapovik.exe" ||
  fail "the installed program did not run its dictation"

echo "silent install of $newer over it"
run msiexec /i "$new_msi" ALLUSERS=1 /qn || fail "msiexec /i ALLUSERS=1 /qn of $newer ended with $?"
expect_installed "$newer"
new_product=$product
[ "$new_product" != "$old_product" ] || fail "both versions have the product code $new_product"
check registry "$uninstall\\$old_product" >/dev/null 2>&1 && fail "the uninstall entry of $version is still there"

echo "silent uninstall"
run msiexec /x "$new_msi" /qn || fail "msiexec /x /qn ended with $?"
[ ! -e "$programs" ] || fail "$installed is still there: $(ls "$programs")"
[ -z "$(shortcuts)" ] || fail "the Start menu still holds $(shortcuts)"
[ -z "$(check products "$upgrade_code")" ] || fail "a product is still registered"
check registry "$uninstall\\$new_product" >/dev/null 2>&1 && fail "the uninstall entry is still there"
WINEPREFIX=$prefix wineserver -w
grep -q -i zapovik "$prefix/system.reg" "$prefix/user.reg" && fail "the registry still names zapovik: $(grep -i zapovik "$prefix"/*.reg | head -3)"

[ "$failures" -eq 0 ] && echo "PASS: installed, ran, upgraded and uninstalled"
[ "$failures" -eq 0 ]
