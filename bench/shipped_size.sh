#!/usr/bin/env bash
# What the game ships: the stripped `escape` binary and the content folder (scenes, pictures,
# sounds, settings and the font subset below content/fonts), against the 15 MiB budget.
#   bench/shipped_size.sh BUILD_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-build}" && pwd)
content=$here/../content
stripped=$(mktemp)
trap 'rm -f "$stripped"' EXIT
strip -o "$stripped" "$build/escape"
binary=$(stat -c %s "$stripped")
files=$(find "$content" -type f -printf '%s\n' | awk '{ s += $1 } END { print s + 0 }')
fonts=$(find "$content/fonts" -type f -printf '%s\n' 2>/dev/null | awk '{ s += $1 } END { print s + 0 }')
awk -v b="$binary" -v c="$files" -v f="$fonts" 'BEGIN {
  mib = 1024 * 1024
  printf "shipped size: binary %.2f MiB + content %.2f MiB (of it fonts %.2f MiB) = %.2f MiB, " \
         "%.2f of the 15 MiB budget (target <= 1)\n", b / mib, c / mib, f / mib, (b + c) / mib,
         (b + c) / (15 * mib) }'
