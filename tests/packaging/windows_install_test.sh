#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Thermalog developers
# The Windows installer under Wine, in the Wine prefix WINEPREFIX: installs silently, finds the
# program where a pilot's Windows puts it and starts it from there, uninstalls, and finds nothing
# left: no file, no Start-menu entry, no uninstall key.
#
#   tests/packaging/windows_install_test.sh SETUP.EXE VERSION
#
# Wine's programs write to files, never to a pipe of this script: a server or a service that kept
# the pipe open would keep the script waiting.
set -euo pipefail
setup=$1
version=$2
scratch=$(mktemp -d "${TMPDIR:-/tmp}/thermalog-install.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Thermalog'
fail() {
  echo "windows_install_test: $*" >&2
  exit 1
}

# A folder of the user's as this prefix names it, as a host path.
user_folder() {
  wine cmd /c echo "%$1%" </dev/null >"$scratch/variable" 2>/dev/null
  winepath -u "$(tr -d '\r\n' <"$scratch/variable")" 2>/dev/null
}
installed=$(user_folder LOCALAPPDATA)/Programs/Thermalog
shortcut="$(user_folder APPDATA)/Microsoft/Windows/Start Menu/Programs/Thermalog.lnk"
[ ! -e "$installed" ] || fail "$installed is there before the install"

wine "$setup" /S </dev/null >"$scratch/setup.log" 2>&1 || fail "the installer failed: $(cat "$scratch/setup.log")"
[ -f "$installed/thermalog.exe" ] || fail "no $installed/thermalog.exe"
[ -f "$installed/GPL-3.0-or-later.txt" ] || fail "no licence beside the program"
[ -f "$installed/uninstall.exe" ] || fail "no uninstaller"
[ -f "$shortcut" ] || fail "no Start-menu entry $shortcut"
wine reg query "$key" /v UninstallString </dev/null >"$scratch/key" 2>&1 || fail "no uninstall key $key"
grep -q 'uninstall.exe' "$scratch/key" || fail "the uninstall key names no uninstaller: $(cat "$scratch/key")"
wine reg query "$key" /v DisplayVersion </dev/null >"$scratch/key" 2>&1
grep -q "$version" "$scratch/key" || fail "the uninstall key gives another version: $(cat "$scratch/key")"

wine "$installed/thermalog.exe" --version </dev/null >"$scratch/version" 2>"$scratch/version.err" ||
  fail "the installed program failed: $(cat "$scratch/version.err")"
[ "$(cat "$scratch/version")" = "thermalog $version" ] ||
  fail "the installed program says \"$(cat "$scratch/version")\""

# The uninstaller copies itself away before it removes its folder, and returns at once; a copy
# started with _?= runs in place and waits until it has finished.
cp "$installed/uninstall.exe" "$scratch/uninstall.exe"
wine "$scratch/uninstall.exe" /S "_?=$(winepath -w "$installed")" </dev/null >"$scratch/uninstall.log" 2>&1 ||
  fail "the uninstaller failed: $(cat "$scratch/uninstall.log")"
[ ! -e "$installed" ] || fail "left behind: $(ls -A "$installed")"
[ ! -e "$shortcut" ] || fail "the Start-menu entry is left"
if wine reg query "$key" </dev/null >"$scratch/key" 2>&1; then
  fail "the uninstall key is left: $(cat "$scratch/key")"
fi
echo "windows_install_test: installed, started and removed without a trace"
