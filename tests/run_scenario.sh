#!/usr/bin/env bash
# Runs one scenario script headless in a fresh data folder and compares its output with the
# script's .expected file. A script may name its content folder on a first line
# "# content: game" (the game's own content) instead of the test fixtures.
set -euo pipefail
escape=$1 script=$2 fixtures=$3
content=$fixtures
if head -n1 "$script" | grep -q '^# content: game'; then
  content=$(dirname "$0")/../content
fi
expected=${script%.script}.expected
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
extra=()
if head -n2 "$script" | grep -q '^# args:'; then
  read -r -a extra <<<"$(head -n2 "$script" | grep '^# args:' | sed 's/^# args://')"
fi
actual=$("$escape" --headless --script "$script" --data-dir "$data" --content "$content" "${extra[@]}")
if ! diff -u "$expected" <(printf '%s\n' "$actual"); then
  echo "scenario $(basename "$script") printed something else than expected" >&2
  exit 1
fi
