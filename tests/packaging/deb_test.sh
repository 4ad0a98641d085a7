#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Thermalog developers
# Builds the Debian package with CPack, checks its control fields and contents, unpacks it into a
# temporary root and starts the program from there.
# Arguments: the build folder, the project's version, and "release" for a release build (a
# sanitizer build's package is no release: lintian's errors only).
set -euo pipefail
build=$1
version=$2
kind=${3:-}
source "$(dirname "$0")/checks.sh"
need dpkg-deb dpkg
need lintian lintian

work=$(mktemp -d "${TMPDIR:-/tmp}/thermalog-deb.XXXXXX")
trap 'rm -rf -- "$work"' EXIT

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1 \
  || { cat "$work/cpack.log" >&2; fail "cpack failed"; }
debs=("$work"/out/thermalog_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no single thermalog_*.deb"
deb=${debs[0]}

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = thermalog ] || fail "package name is $(field Package)"
[[ "$(field Version)" == "$version"-* ]] || fail "version is $(field Version), not $version-*"
[[ "$(field Maintainer)" =~ ^[^\<]+\ \<[^@\>]+@[^@\>]+\>$ ]] || fail "maintainer '$(field Maintainer)' is no name <address>"
# Debian's long description: lines of one leading space, none wider than 80 columns.
description=$(field Description | tail -n +2)
[ -n "$description" ] || fail "no long description"
long=$(awk 'length($0) > 80 || $0 !~ /^ /' <<<"$description")
[ -z "$long" ] || fail "long description lines too wide or not indented: $long"

# Debian's own checks of the package, down to the pedantic ones: for a release, any tag fails but
# the one a package built outside Debian's archive cannot avoid (its changelog closes no bug there).
lintian -i -I --pedantic --fail-on error --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1 \
  || { cat "$work/lintian.log" >&2; fail "lintian reports errors"; }
if [ "$kind" = release ]; then
  tags=$(grep -E '^[EWIPXOC]: ' "$work/lintian.log" | grep -v ': initial-upload-closes-no-bugs' || true)
  [ -z "$tags" ] || { cat "$work/lintian.log" >&2; fail "lintian reports:
$tags"; }
fi
grep -E '^[EWIPXOC]: ' "$work/lintian.log" || true
depends=$(field Depends)
echo "Depends: $depends"
# Debian 12's Qt 6 runtime, and the C and C++ runtimes the program links.
names=$(sed 's/ *([^)]*)//g; s/ *[,|] */\n/g' <<<"$depends")
for package in libqt6widgets6 libqt6gui6 libqt6core6 libc6 libstdc++6; do
  grep -qxF "$package" <<<"$names" || fail "Depends lacks $package: $depends"
done

root="$work/root"
dpkg-deb -x "$deb" "$root"
check_installed_files "$root"
check_icon_sizes "$root"
check_metadata "$root"
check_metadata_release "$root" "$version"
check_debian_docs "$root" "$version"
check_libraries "$root/usr/bin/thermalog"
mkdir "$work/empty-prefix"
check_starts "from the .deb, empty Wine prefix" "$root/usr/bin/thermalog" "prefix=$work/empty-prefix"
