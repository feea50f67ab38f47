#!/usr/bin/env bash
# Runs every benchmark program of a build folder; each prints its figures as ratios.
set -euo pipefail
dir=${1:-build/bench}
found=0
for b in "$dir"/bench_*; do
  [ -x "$b" ] || continue
  found=1
  echo "== $(basename "$b")"
  "$b" --benchmark_min_time=0.2
done
[ "$found" = 1 ] || { echo "bench: no benchmark programs in $dir" >&2; exit 1; }
