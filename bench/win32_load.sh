#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Thermalog developers
# The Windows window's load of a race folder under Wine beside the Linux window's load of the same
# folder: win32_load_timer (build-mingw) and load_timer (build), each a process of its own, taking
# turns, in a throw-away Wine prefix on a private Xvfb display set up as scripts/test-windows does
# (96 dpi). Prints each run and the medians. Needs what scripts/setup and scripts/test-windows
# install.
#
#   bench/win32_load.sh [--size N] [--runs R] [--no-build]
#
# The folder is written once by bench/make_races.py into build/bench-races/races-N
# (THERMALOG_BENCH_DATA names another folder to hold it); THERMALOG_BUILD_DIR and
# THERMALOG_MINGW_BUILD_DIR name other build folders.
set -euo pipefail
cd "$(dirname "$0")/.."

size=10000
runs=7
build_first=1
while [ $# -gt 0 ]; do
  case $1 in
    --size) size=$2; shift 2 ;;
    --runs) runs=$2; shift 2 ;;
    --no-build) build_first=0; shift ;;
    *) echo "usage: bench/win32_load.sh [--size N] [--runs R] [--no-build]" >&2; exit 2 ;;
  esac
done

linux_build=${THERMALOG_BUILD_DIR:-build}
mingw_build=${THERMALOG_MINGW_BUILD_DIR:-build-mingw}
if [ "$build_first" = 1 ]; then
  [ -f "$linux_build/CMakeCache.txt" ] || cmake -S . -B "$linux_build" -G Ninja \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$linux_build" -j2 --target load_timer
  cmake -S . -B "$mingw_build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/toolchains/mingw-w64-x86_64.cmake" \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTHERMALOG_BUILD_BENCH=ON >/dev/null
  cmake --build "$mingw_build" -j2 --target win32_load_timer
fi

data=${THERMALOG_BENCH_DATA:-$linux_build/bench-races}
folder=$(realpath -m "$data/races-$size")
if [ ! -d "$folder" ]; then
  mkdir -p "$data"
  python3 bench/make_races.py "$folder" "$size" >/dev/null
fi
# Warm: the page cache holds the folder for both, as it does for bench/compare.
cat "$folder"/* >/dev/null

scratch=$(mktemp -d "${TMPDIR:-/tmp}/thermalog-bench.XXXXXX")
# shellcheck source=scripts/wine-session.sh
. scripts/wine-session.sh
wine_session "$scratch"
set_dpi 96
windows_folder=$(winepath -w "$folder")

field() { sed -n "s/.* $1=\([0-9.]*\).*/\1/p; s/^$1=\([0-9.]*\).*/\1/p" | head -n1; }
linux_run() {
  QT_QPA_PLATFORM=offscreen "$linux_build/bench/load_timer" load "$folder"
}
windows_run() {
  wine "$mingw_build/bench/win32_load_timer.exe" "$windows_folder" </dev/null \
    >"$scratch/run.out" 2>"$scratch/run.err" || {
    cat "$scratch/run.err" >&2
    echo "bench/win32_load.sh: the Windows timer failed" >&2
    exit 1
  }
  tr -d '\r' <"$scratch/run.out"
}
median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# One untimed run of each: Wine's server and the programs' pages are warm too.
linux_run >/dev/null
windows_run >/dev/null

: >"$scratch/linux" && : >"$scratch/windows" && : >"$scratch/windows-cpu" && : >"$scratch/linux-cpu"
for run in $(seq "$runs"); do
  l=$(linux_run)
  w=$(windows_run)
  echo "run $run  linux: $l"
  echo "run $run  win32: $w"
  echo "$l" | field returned_seconds >>"$scratch/linux"
  echo "$l" | field returned_cpu >>"$scratch/linux-cpu"
  echo "$w" | field seconds >>"$scratch/windows"
  echo "$w" | field cpu >>"$scratch/windows-cpu"
done

lm=$(median <"$scratch/linux")
wm=$(median <"$scratch/windows")
lc=$(median <"$scratch/linux-cpu")
wc=$(median <"$scratch/windows-cpu")
echo "races=$size runs=$runs"
echo "linux_seconds=$lm linux_cpu=$lc"
echo "win32_seconds=$wm win32_cpu=$wc"
awk -v w="$wm" -v l="$lm" -v wc="$wc" -v lc="$lc" \
  'BEGIN { printf "ratio=%.2f cpu_ratio=%.2f\n", w / l, wc / lc }'
