#!/usr/bin/env bash
# Builds everything and runs every test; CTest prints its summary at the end.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${SORVANEK_BUILD_DIR:-$root/build}"
"$root/scripts/build.sh" -DSORVANEK_BUILD_TESTS=ON
QT_QPA_PLATFORM=offscreen ctest --test-dir "$build" --output-on-failure -j2
