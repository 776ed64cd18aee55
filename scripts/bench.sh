#!/usr/bin/env bash
# Builds and runs the benchmarks (never part of the test run). Arguments go to each benchmark.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${SORVANEK_BUILD_DIR:-$root/build}"
"$root/scripts/build.sh" -DSORVANEK_BUILD_BENCH=ON
for b in "$build"/bench/*_bench; do
  [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  /usr/bin/time -f "peak memory: %M KiB" "$b" "$@"
done
