#!/usr/bin/env bash
# Runs every fuzz target of a build folder side by side for the given seconds, each on its
# seeds in fuzz/corpus/<target> (what it finds goes to <build>/corpus/<target>).
set -uo pipefail
dir=${1:-build/fuzz}
seconds=${2:-60}
pids=() names=()
for f in "$dir"/fuzz_*; do
  [ -x "$f" ] || continue
  name=$(basename "$f")
  mkdir -p "$dir/corpus/$name" "fuzz/corpus/$name"
  "$f" -max_total_time="$seconds" -timeout=60 -rss_limit_mb=4096 -print_final_stats=1 \
    "$dir/corpus/$name" "fuzz/corpus/$name" >"$dir/$name.log" 2>&1 &
  pids+=($!) names+=("$name")
done
[ ${#pids[@]} -gt 0 ] || { echo "fuzz: no targets in $dir" >&2; exit 1; }
failed=0
for i in "${!pids[@]}"; do
  if wait "${pids[$i]}"; then
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$dir/${names[$i]}.log" | grep -o '[0-9]*$')
    echo "${names[$i]}: ${runs:-?} inputs, no crash"
  else
    failed=1
    echo "${names[$i]}: FAILED (the input is in the folder it ran in; the log follows)" >&2
    tail -40 "$dir/${names[$i]}.log" >&2
  fi
done
exit $failed
