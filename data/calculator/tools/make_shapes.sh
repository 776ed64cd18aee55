#!/usr/bin/env bash
# Draws the outline picture of each steel section type (Stal.Shape) and writes the
# SQL that stores them: data/calculator/shapes.sql. Run it again after changing a
# drawing and commit its output; the build itself needs no ImageMagick.
#
#   data/calculator/tools/make_shapes.sh [output.sql]
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
out=${1:-$(dirname "$here")/shapes.sql}
# ImageMagick 6; prefer the distribution's binary over any wrapper earlier on PATH.
convert=${CONVERT:-$( [ -x /usr/bin/convert ] && echo /usr/bin/convert || command -v convert )}

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# 96×96 pixels, steel grey with a dark outline, on white. The PNG carries no time
# stamps, so the same drawing gives the same bytes.
draw() { # abbr, ImageMagick draw primitives
  "$convert" -size 96x96 xc:white -fill '#b8c0c8' -stroke '#1f2a36' -strokewidth 2 \
    -draw "$2" +set date:create +set date:modify -strip \
    -define png:exclude-chunks=date,time -define png:color-type=2 -define png:bit-depth=8 \
    "png:$tmp/$1.png"
}

draw IPE 'polygon 26,8 70,8 70,16 51,16 51,80 70,80 70,88 26,88 26,80 45,80 45,16 26,16'
draw INP 'polygon 28,8 68,8 68,13 51,19 51,77 68,83 68,88 28,88 28,83 45,77 45,19 28,13'
draw UNP 'polygon 26,8 68,8 68,14 37,18 37,78 68,82 68,88 26,88'
draw L   'polygon 16,10 26,10 26,76 86,76 86,86 16,86'
draw HEA 'polygon 10,12 86,12 86,20 51,20 51,76 86,76 86,84 10,84 10,76 45,76 45,20 10,20'
draw HEB 'polygon 10,10 86,10 86,22 52,22 52,74 86,74 86,86 10,86 10,74 44,74 44,22 10,22'
draw Φ   'circle 48,48 48,16 line 48,8 48,16 line 48,80 48,88'

{
  echo "-- Outline pictures of the section types (PNG), written by tools/make_shapes.sh."
  for abbr in IPE INP UNP L HEA HEB Φ; do
    hex=$(od -An -v -tx1 "$tmp/$abbr.png" | tr -d ' \n')
    echo "UPDATE Stal SET Shape = X'$hex' WHERE Abbr = '$abbr';"
  done
} > "$out"
echo "wrote $out"
