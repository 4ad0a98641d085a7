# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Thermalog developers
# Sourced by scripts/test-windows and scripts/screenshot-windows: a throw-away Wine prefix on a
# private Xvfb display, set up the way the Windows window is tested (fonts, Calibri mapped to
# Carlito, a virtual desktop, RpcSs). `wine_session FOLDER` makes it in FOLDER and removes it
# when the script exits; `set_dpi 96` (or 144) sets the screen's scale for the programs started
# after it.

wine_scratch=
wine_xvfb=
wine_cleanup() {
  wineserver -k >/dev/null 2>&1 || true
  wineserver -w >/dev/null 2>&1 || true
  if [ -n "$wine_xvfb" ]; then kill "$wine_xvfb" 2>/dev/null || true; fi
  [ -n "$wine_scratch" ] && rm -rf "$wine_scratch"
}

wine_session() {
  wine_scratch=$1
  export WINEPREFIX="$wine_scratch/prefix" WINEDEBUG=-all
  # No Mono or Gecko installer, and no desktop files written into HOME.
  export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
  unset WAYLAND_DISPLAY
  trap wine_cleanup EXIT

  # Wine cannot make a window without a display: a private one, whose number Xvfb picks itself.
  exec 9>"$wine_scratch/display"
  Xvfb -displayfd 9 -screen 0 1920x1200x24 -nolisten tcp >"$wine_scratch/xvfb.log" 2>&1 &
  wine_xvfb=$!
  exec 9>&-
  for _ in $(seq 100); do
    [ -s "$wine_scratch/display" ] && break
    sleep 0.1
  done
  if [ ! -s "$wine_scratch/display" ]; then
    cat "$wine_scratch/xvfb.log" >&2
    echo "scripts: Xvfb did not start" >&2
    exit 1
  fi
  export DISPLAY=":$(head -n1 "$wine_scratch/display")"

  # Servers and services get no pipe of ours: a `wine ... | grep` would never end.
  mkdir "$WINEPREFIX"
  if ! wineboot -i </dev/null >"$wine_scratch/wineboot.log" 2>&1; then
    cat "$wine_scratch/wineboot.log" >&2
    echo "scripts: wineboot could not make the Wine prefix" >&2
    exit 1
  fi
  wineserver -w
  # Debian's Wine does not find its own fonts (Tahoma, the dialogs' face); the race list's
  # Calibri is Carlito, its metric twin.
  cp /usr/share/wine/fonts/*.ttf /usr/share/fonts/truetype/crosextra/Carlito-*.ttf \
    "$WINEPREFIX/drive_c/windows/Fonts/"
}

# A virtual desktop (without a window manager, every hidden top-level window costs Xvfb 2 s), the
# font replacement and the scale, then a new server so that every program sees them from its
# start, and RpcSs at once, or the first COM call (the folder dialog, WIC) waits seconds for it.
set_dpi() {
  cat >"$wine_scratch/settings.reg" <<REG
REGEDIT4

[HKEY_CURRENT_USER\\Software\\Wine\\Explorer]
"Desktop"="Default"

[HKEY_CURRENT_USER\\Software\\Wine\\Explorer\\Desktops]
"Default"="1600x1200"

[HKEY_CURRENT_USER\\Software\\Wine\\Fonts\\Replacements]
"Calibri"="Carlito"

[HKEY_CURRENT_USER\\Control Panel\\Desktop]
"LogPixels"=dword:$(printf '%08x' "$1")
REG
  wine regedit /S "$(winepath -w "$wine_scratch/settings.reg")" </dev/null >/dev/null 2>&1
  wineserver -k
  wineserver -w
  wineserver -p </dev/null >/dev/null 2>&1
  wine net start RpcSs </dev/null >/dev/null 2>&1 || true
}
