#!/usr/bin/env bash
# Rasterises the application icon into the PNG sizes a Linux desktop looks for.
#   tools/make_icons.sh          write packaging/linux/icons/hicolor/NxN/apps/ID.png
#   tools/make_icons.sh --check  fail when a committed PNG is missing or not of its size
set -euo pipefail
cd "$(dirname "$0")/../packaging/linux/icons"
id=org.escape.Escape
sizes=(16 24 32 48 64 128 256 512)
for n in "${sizes[@]}"; do
  png=hicolor/${n}x${n}/apps/$id.png
  if [ "${1:-}" = --check ]; then
    [ -f "$png" ] || { echo "missing $png (run tools/make_icons.sh)" >&2; exit 1; }
    # The PNG header holds the width and height as big-endian 32-bit numbers at byte 16.
    read -r w0 w1 w2 w3 h0 h1 h2 h3 < <(od -An -tu1 -j16 -N8 "$png")
    w=$(((w0 << 24) | (w1 << 16) | (w2 << 8) | w3)) h=$(((h0 << 24) | (h1 << 16) | (h2 << 8) | h3))
    [ "$w" = "$n" ] && [ "$h" = "$n" ] || { echo "$png is $w x $h, not $n x $n" >&2; exit 1; }
  else
    mkdir -p "$(dirname "$png")"
    rsvg-convert -w "$n" -h "$n" "$id.svg" -o "$png"
  fi
done
# The Android launcher icon, one size per screen density.
if [ "${1:-}" != --check ]; then
  for d in mdpi:48 hdpi:72 xhdpi:96 xxhdpi:144 xxxhdpi:192; do
    out=../../../android/app/src/main/res/mipmap-${d%:*}
    mkdir -p "$out"
    rsvg-convert -w "${d#*:}" -h "${d#*:}" "$id.svg" -o "$out/ic_launcher.png"
  done
fi
