#!/usr/bin/env bash
# Rasterises the game's mark into the web page's icons: the manifest's 192 and 512 px icons,
# a maskable 512 px one (the mark in the middle 80 %, the safe zone a launcher may crop to,
# on the mark's own night blue) and the 32 px picture the favicon is made of.
#   tools/make_web_icons.sh    write web/icons/*.png (needs rsvg-convert, librsvg2-bin)
set -euo pipefail
cd "$(dirname "$0")/.."
svg=packaging/linux/icons/org.escape.Escape.svg
out=web/icons
mkdir -p "$out"
for n in 32 192 512; do
  rsvg-convert -w "$n" -h "$n" "$svg" -o "$out/icon-$n.png"
done
rsvg-convert -w 410 -h 410 --page-width 512 --page-height 512 --left 51 --top 51 \
  --background-color '#1D2340' "$svg" -o "$out/icon-maskable-512.png"
