#!/usr/bin/env bash
# Builds the program with its shipped data and starts it. Without a display it runs
# under a virtual one (xvfb-run), so the command works on a bare server too.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${SORVANEK_BUILD_DIR:-$root/build}"
"$root/scripts/build.sh"
program="$build/program/sorvanek"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  exec xvfb-run -a "$program" "$@"
fi
exec "$program" "$@"
