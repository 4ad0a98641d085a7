#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Thermalog developers
# Installs the built program into a temporary root as a package would lay it out, checks the
# files and their metadata, and starts the installed program as a newcomer would: with an empty
# Wine prefix, with none at all, and on a copy of the demo prefix.
# Arguments: the build folder, the demo prefix, the project's version.
set -euo pipefail
build=$1
demo=$2
version=$3
source "$(dirname "$0")/checks.sh"

work=$(mktemp -d "${TMPDIR:-/tmp}/thermalog-install.XXXXXX")
trap 'rm -rf -- "$work"' EXIT
root="$work/root"

DESTDIR="$root" cmake --install "$build" --prefix /usr >"$work/install.log" \
  || { cat "$work/install.log" >&2; fail "cmake --install failed"; }

check_installed_files "$root"
check_icon_sizes "$root"
check_metadata "$root"
check_debian_docs "$root" "$version"
check_metadata_release "$root" "$version"
program="$root/usr/bin/thermalog"
check_libraries "$program"

mkdir "$work/empty-prefix"
cp -a "$demo" "$work/demo-prefix"  # -a keeps the dosdevices links
# In parallel: each start waits its seconds anyway.
pids=()
check_starts "empty Wine prefix, trace on" "$program" "prefix=$work/empty-prefix" /d & pids+=($!)
check_starts "no Wine prefix at all" "$program" "prefix=" & pids+=($!)
check_starts "demo prefix" "$program" "prefix=$work/demo-prefix" & pids+=($!)
status=0
for pid in "${pids[@]}"; do wait "$pid" || status=1; done
exit "$status"
