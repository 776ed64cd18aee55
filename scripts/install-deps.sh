#!/usr/bin/env bash
# Installs, from Debian's packages, whatever the build, the program and the tests need
# and the machine does not have yet. Safe to run again: it installs nothing twice.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite libgl-dev qt6-translations-l10n
  ccache
  libsqlite3-dev sqlite3
  libgtest-dev libgmock-dev libbenchmark-dev
  libxlsxwriter-dev
  fonts-noto-core
  xvfb xauth xdg-utils time
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  sudo=""
else
  sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
