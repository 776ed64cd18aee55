#!/usr/bin/env bash
# Builds the program and its Debian package: build/package/sorvanek_<version>_<arch>.deb
# (or under $SORVANEK_BUILD_DIR). Install it with: apt-get install ./build/package/sorvanek_*.deb
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${SORVANEK_BUILD_DIR:-$root/build}"
"$root/scripts/build.sh" "$@"
(cd "$build" && cpack -G DEB)
ls "$build"/package/sorvanek_*.deb
