#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Thermalog developers
# The same commit gives the same package: builds the packaged program a second time, in a second
# build folder with the first one's settings (tests and benchmarks left out, nothing shared but
# the sources), packages both folders and compares the packages byte for byte. Then checks what
# makes that so: member times from SOURCE_DATE_EPOCH, taken from the last commit when not given,
# members owned by root, files in name order, compressed files without name or time.
# Arguments: the first build folder, the source folder, the second build folder, its generator,
# then the cache settings (-DNAME=VALUE) it takes from the first.
set -euo pipefail
build=$1
sources=$2
second=$3
generator=$4
shift 4
source "$(dirname "$0")/checks.sh"
need dpkg-deb dpkg
need ar binutils

# The package must take its time from the sources, whatever the caller's environment says.
unset SOURCE_DATE_EPOCH

work=$(mktemp -d "${TMPDIR:-/tmp}/thermalog-repro.XXXXXX")
trap 'rm -rf -- "$work"' EXIT

# A folder kept between runs, so that a second run builds only what changed.
configure=(-S "$sources" -B "$second" -DTHERMALOG_BUILD_TESTS=OFF -DTHERMALOG_BUILD_BENCH=OFF "$@")
[ -f "$second/CMakeCache.txt" ] || configure+=(-G "$generator")
cmake "${configure[@]}" >"$work/configure.log" 2>&1 \
  || { cat "$work/configure.log" >&2; fail "the second build folder could not be configured"; }
cmake --build "$second" -j2 >"$work/build.log" 2>&1 \
  || { tail -40 "$work/build.log" >&2; fail "the second build folder could not be built"; }

package() {
  local folder=$1 out=$2
  cpack --config "$folder/CPackConfig.cmake" -G DEB -B "$out" >"$out.log" 2>&1 \
    || { cat "$out.log" >&2; fail "cpack failed in $folder"; }
  local debs=("$out"/thermalog_*.deb)
  [ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no single thermalog_*.deb in $out"
  echo "${debs[0]}"
}
one=$(package "$build" "$work/one")
two=$(package "$second" "$work/two")

# Where two packages differ: their members, their file lists, then the files themselves.
explain() {
  local side
  for side in one two; do
    mkdir -p "$work/$side-ar" "$work/$side-root"
    (cd "$work/$side-ar" && ar x "$1" && ls -l) >"$work/$side-ar.txt" 2>&1
    dpkg-deb -c "$1" >"$work/$side-files.txt"
    dpkg-deb -R "$1" "$work/$side-root"
    shift
  done
  diff "$work/one-ar.txt" "$work/two-ar.txt" >&2 || true
  diff "$work/one-files.txt" "$work/two-files.txt" >&2 || true
  (cd "$work/one-root" && find . -type f | sort) | while read -r file; do
    cmp -s "$work/one-root/$file" "$work/two-root/$file" || echo "differs: $file" >&2
  done
}
if ! cmp -s "$one" "$two"; then
  explain "$one" "$two"
  fail "the packages of $build and $second differ"
fi
echo "ok: the packages of two build folders are the same ($(sha256sum <"$one" | cut -c1-16))"

# The package's times are the last commit's, when the sources are a git checkout.
if git -C "$sources" rev-parse --git-dir >/dev/null 2>&1; then
  epoch=$(git -C "$sources" log -1 --format=%ct)
else
  epoch=$(TZ=UTC stat -c %Y "$one")  # no commit to go by: checked for sameness only
fi
stamp=$(TZ=UTC date -d "@$epoch" '+%Y-%m-%d %H:%M:%S')

# Every member of both tar archives: owned by 0/0 and dated by the commit. The files are in name
# order (the control members' order is CPack's own, the same every time).
check_tar() {
  local what=$1 listing=$2
  local others
  others=$(awk -v stamp="$stamp" '$2 != "0/0" || ($4 " " $5) != stamp' "$listing")
  [ -z "$others" ] || fail "$what members not owned by root or not dated $stamp:
$others"
}
dpkg-deb --fsys-tarfile "$one" | TZ=UTC tar -tv --numeric-owner --full-time >"$work/data.txt"
check_tar data.tar "$work/data.txt"
awk '{ print $6 }' "$work/data.txt" >"$work/data.names"
LC_ALL=C sort -c "$work/data.names" 2>/dev/null || fail "data.tar members are not in name order:
$(cat "$work/data.names")"
dpkg-deb --ctrl-tarfile "$one" | TZ=UTC tar -tv --numeric-owner --full-time >"$work/control.txt"
check_tar control.tar "$work/control.txt"

# A gzip header names no file (flag bit 8) and holds no time (bytes 4 to 7).
check_gzip() {
  local file=$1 what=$2 header
  header=$(od -An -tu1 -j3 -N5 "$file" | xargs)
  local flags=${header%% *}
  [ $((flags & 8)) -eq 0 ] && [ "${header#* }" = "0 0 0 0" ] \
    || fail "$what carries a name or a time in its gzip header (flags and time: $header)"
}
mkdir -p "$work/members" "$work/root"
(cd "$work/members" && ar x "$one")
for member in "$work"/members/*.gz; do
  [ -e "$member" ] && check_gzip "$member" "$(basename "$member")"
done
dpkg-deb -x "$one" "$work/root"
while read -r file; do
  check_gzip "$file" "${file#"$work/root/"}"
done < <(find "$work/root" -name '*.gz' -type f)
echo "ok: members owned by root, in order, dated $stamp; gzip headers without name or time"
