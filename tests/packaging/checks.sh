# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Thermalog developers
# Checks shared by the packaging tests, on a root folder that holds an installed usr/ tree.
# Sourced by install_test.sh and deb_test.sh; each check ends the test with a message on failure.

id=io.github.thermalog.Thermalog
icon_sizes=(16 32 48 64 128 256)

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

need() {
  command -v "$1" >/dev/null 2>&1 || fail "$1 is missing: install $2 (scripts/setup does)"
}

# Every file the installation must hold, and nothing else.
check_installed_files() {
  local root=$1
  local expected=(
    usr/bin/thermalog
    "usr/share/applications/$id.desktop"
    "usr/share/metainfo/$id.metainfo.xml"
    "usr/share/icons/hicolor/scalable/apps/$id.svg"
    usr/share/doc/thermalog/copyright
    usr/share/doc/thermalog/changelog.Debian.gz
    usr/share/man/man1/thermalog.1.gz
  )
  for size in "${icon_sizes[@]}"; do
    expected+=("usr/share/icons/hicolor/${size}x${size}/apps/$id.png")
  done
  local want got
  want=$(printf '%s\n' "${expected[@]}" | sort)
  got=$(cd "$root" && find . -not -type d | sed 's|^\./||' | sort)
  [ "$got" = "$want" ] || fail "installed files differ from the expected ones:
$(diff <(echo "$want") <(echo "$got"))"
  [ -x "$root/usr/bin/thermalog" ] || fail "usr/bin/thermalog is not executable"
}

# Each PNG really has the size its folder names (width and height are big-endian at byte 16).
check_icon_sizes() {
  local root=$1 size png dims
  for size in "${icon_sizes[@]}"; do
    png="$root/usr/share/icons/hicolor/${size}x${size}/apps/$id.png"
    dims=$(od -An -t u4 --endian=big -j 16 -N 8 "$png" | xargs)
    [ "$dims" = "$size $size" ] || fail "$png is $dims, not $size x $size"
  done
}

check_metadata() {
  local root=$1
  local desktop="$root/usr/share/applications/$id.desktop"
  need desktop-file-validate desktop-file-utils
  need appstreamcli appstream
  desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $desktop"
  grep -qx 'Exec=thermalog' "$desktop" || fail "the desktop entry does not start thermalog"
  grep -qx "Icon=$id" "$desktop" || fail "the desktop entry does not name the icon $id"
  # Anything above pedantic fails, warnings and hints included: software centres act on them.
  appstreamcli validate --no-net --strict --explain "$root/usr/share/metainfo/$id.metainfo.xml" \
    || fail "appstreamcli rejects the metainfo file"
  # Pedantic too: nothing left but the capitals of the application id, which keeps its form.
  local pedantic
  pedantic=$(appstreamcli validate --no-net --pedantic --no-color \
               "$root/usr/share/metainfo/$id.metainfo.xml" 2>&1 | grep -E '^[EWIP]: ' \
               | grep -v ': cid-contains-uppercase-letter ' || true)
  [ -z "$pedantic" ] || fail "appstreamcli validate --pedantic: $pedantic"
  # The whole tree: the desktop entry the metadata launch is installed beside it.
  appstreamcli validate-tree --no-net --strict "$root" || fail "appstreamcli rejects the installed tree"
}

# The metadata's release is the project's version, and it names the licence and the developer.
check_metadata_release() {
  local root=$1 version=$2
  local metainfo="$root/usr/share/metainfo/$id.metainfo.xml"
  grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo's release is not $version"
  grep -q '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" \
    || fail "the metainfo names no project licence"
}

# The copyright file is Debian's machine-readable format and names the program's licence; the
# changelog's newest entry is this version.
check_debian_docs() {
  local root=$1 version=$2
  local docs="$root/usr/share/doc/thermalog"
  head -1 "$docs/copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
    || fail "the copyright file is not in the machine-readable format"
  grep -qx 'License: GPL-3.0-or-later' "$docs/copyright" || fail "the copyright file names no GPL-3.0-or-later"
  zcat "$docs/changelog.Debian.gz" | head -1 | grep -q "^thermalog ($version-" \
    || fail "the changelog's newest entry is not $version: $(zcat "$docs/changelog.Debian.gz" | head -1)"
}

check_libraries() {
  local program=$1 missing
  missing=$(ldd "$program" | grep 'not found' || true)
  [ -z "$missing" ] || fail "$program lacks libraries: $missing"
}

# Starts the program without a display in a fresh HOME and stops it after a few seconds: it must
# still be running then (timeout's status 124), past its deferred start, not ended or crashed.
# START_SECONDS sets how long (5 by default: the deferred start runs after 2).
# Arguments: a name for messages, the program, then "prefix=<folder>" or "prefix=" for a session
# without WINEPREFIX, then the program's switches.
check_starts() {
  local name=$1 program=$2 prefix=${3#prefix=}
  shift 3
  local dir
  dir=$(mktemp -d "${TMPDIR:-/tmp}/thermalog-start.XXXXXX")
  mkdir -p "$dir/home" "$dir/runtime"
  chmod 700 "$dir/runtime"
  local environment=(PATH="$PATH" HOME="$dir/home" XDG_RUNTIME_DIR="$dir/runtime"
                     QT_QPA_PLATFORM=offscreen)
  [ -n "$prefix" ] && environment+=(WINEPREFIX="$prefix")
  local status=0
  env -i "${environment[@]}" timeout --signal=TERM --kill-after=5 "${START_SECONDS:-5}" \
    "$program" "$@" >"$dir/output" 2>&1 || status=$?
  if [ "$status" -ne 124 ]; then
    cat "$dir/output" >&2
    rm -rf -- "$dir"
    fail "$name: the program ended with status $status before it was stopped"
  fi
  # The program keeps no settings: a pilot's home stays as it was.
  local written
  written=$(cd "$dir/home" && find . -mindepth 1 | head -5)
  rm -rf -- "$dir"
  [ -z "$written" ] || fail "$name: the program wrote into HOME: $written"
  echo "ok: $name"
}
