#!/usr/bin/env bash
# Opens thousands of damaged and crafted project files through the core (not part of the
# test run; the suite runs a small corpus of the same generator) and prints a table of
# outcomes per kind of damage.
#
#   ./scripts/fuzz-projects.sh [FILES] [SEED]      (default 3000 files, seed 1)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${SORVANEK_BUILD_DIR:-$root/build}"
files="${1:-3000}"
seed="${2:-1}"
"$root/scripts/build.sh" -DSORVANEK_BUILD_TESTS=ON > /dev/null
cmake --build "$build" -j2 --target test_app > /dev/null
SORVANEK_FUZZ_FILES="$files" SORVANEK_FUZZ_SEED="$seed" QT_QPA_PLATFORM=offscreen \
  "$build/program/test_app" --gtest_filter='ProjectFileFuzz.*' --gtest_brief=1
