#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Thermalog developers
# The Windows map window on a 10,000 x 10,000 planner picture under Wine: win32_map_timer
# (build-mingw), in a throw-away Wine prefix on a private Xvfb display set up as
# scripts/test-windows does (96 dpi). The timer writes the picture (400 MB) and its race into the
# prefix's scratch folder, which goes with it. Prints each run and the medians of the runs'
# medians, in milliseconds. Needs what scripts/setup and scripts/test-windows install.
#
#   bench/win32_map.sh [--runs R] [--steps S] [--no-build]
#
# R processes (3), each opening the map S times (7) and turning the wheel and dragging 5 x S
# times. THERMALOG_MINGW_BUILD_DIR names another build folder.
set -euo pipefail
cd "$(dirname "$0")/.."

runs=3
steps=7
build_first=1
while [ $# -gt 0 ]; do
  case $1 in
    --runs) runs=$2; shift 2 ;;
    --steps) steps=$2; shift 2 ;;
    --no-build) build_first=0; shift ;;
    *) echo "usage: bench/win32_map.sh [--runs R] [--steps S] [--no-build]" >&2; exit 2 ;;
  esac
done

mingw_build=${THERMALOG_MINGW_BUILD_DIR:-build-mingw}
if [ "$build_first" = 1 ]; then
  cmake -S . -B "$mingw_build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/toolchains/mingw-w64-x86_64.cmake" \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTHERMALOG_BUILD_BENCH=ON >/dev/null
  cmake --build "$mingw_build" -j2 --target win32_map_timer
fi

scratch=$(mktemp -d "${TMPDIR:-/tmp}/thermalog-bench.XXXXXX")
# shellcheck source=scripts/wine-session.sh
. scripts/wine-session.sh
wine_session "$scratch"
set_dpi 96
mkdir "$scratch/data"
windows_data=$(winepath -w "$scratch/data")

field() { sed -n "s/.* $1=\([0-9.]*\).*/\1/p; s/^$1=\([0-9.]*\).*/\1/p" | head -n1; }
median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

: >"$scratch/open" && : >"$scratch/made" && : >"$scratch/cpu" && : >"$scratch/wheel" && : >"$scratch/drag" && : >"$scratch/read"
for run in $(seq "$runs"); do
  wine "$mingw_build/bench/win32_map_timer.exe" "$windows_data" "$steps" </dev/null \
    >"$scratch/run.out" 2>"$scratch/run.err" || {
    cat "$scratch/run.err" >&2
    echo "bench/win32_map.sh: the Windows timer failed" >&2
    exit 1
  }
  line=$(tr -d '\r' <"$scratch/run.out")
  echo "run $run  $line"
  echo "$line" | field open_ms >>"$scratch/open"
  echo "$line" | field made_ms >>"$scratch/made"
  echo "$line" | field open_cpu_ms >>"$scratch/cpu"
  echo "$line" | field wheel_ms >>"$scratch/wheel"
  echo "$line" | field drag_ms >>"$scratch/drag"
  echo "$line" | field read_ms >>"$scratch/read"
done

echo "runs=$runs steps=$steps"
echo "open_ms=$(median <"$scratch/open") made_ms=$(median <"$scratch/made")" \
  "open_cpu_ms=$(median <"$scratch/cpu")"
echo "wheel_ms=$(median <"$scratch/wheel") drag_ms=$(median <"$scratch/drag")" \
  "read_ms=$(median <"$scratch/read")"
