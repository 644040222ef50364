#!/usr/bin/env bash
# Window frontend benchmarks under a virtual X display:
#   bench/window/run.sh BUILD_DIR
# the headless engine frame of the room and of strips of 120 and 480 views, start-up to
# first frame against a minimal SDL2 program, peak memory touring 120 views against one
# view, the time to draw a frame, and the CPU a still screen takes.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-build}" && pwd)
bin=$build/bench/window
fixtures=$here/../../tests/fixtures/content
game=$here/../../content
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

echo "== headless frame =="
"$bin/window_headless_frame_bench" "$game" "$work" 3000

if ! command -v xvfb-run >/dev/null; then
  echo "window benchmarks skipped: xvfb-run is not installed" >&2
  exit 0
fi
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
x() { xvfb-run -a -s "-screen 0 1280x1024x24" "$@"; }
printf 'scene testroom\n' >"$work/start.script"

echo "== window: start-up =="
x "$bin/window_startup_bench" 15 -- "$build/escape" --content "$fixtures" --data-dir "$work" \
  --script "$work/start.script" -- "$bin/window_minimal_sdl"
echo "the game's own content, from its first scene:"
x "$bin/window_startup_bench" 15 -- "$build/escape" --content "$game" --data-dir "$work/game" \
  -- "$bin/window_minimal_sdl"
echo "the same against a minimal SDL2 window that draws one picture:"
x "$bin/window_startup_bench" 15 -- "$build/escape" --content "$game" --data-dir "$work/game" \
  -- "$bin/window_minimal_sdl" --picture

echo "== window: start-up, the game's content (its first scene) =="
x "$bin/window_startup_bench" 15 -- "$build/escape" --content "$here/../../content" \
  --data-dir "$work" -- "$bin/window_minimal_sdl"
echo "== window: start-up, straight into the game's room =="
printf 'scene room1\n' >"$work/room.script"
x "$bin/window_startup_bench" 15 -- "$build/escape" --content "$here/../../content" \
  --data-dir "$work" --script "$work/room.script" -- "$bin/window_minimal_sdl"

echo "== window: memory =="
"$bin/window_memory_bench" generate "$work/strip"
one=$(x "$bin/window_memory_bench" one "$work/strip")
tour=$(x "$bin/window_memory_bench" tour "$work/strip")
echo "$one"
echo "$tour"
kb() { sed -E 's/.*peak RSS ([0-9]+) kB.*/\1/' <<<"$1"; }
awk -v a="$(kb "$tour")" -v b="$(kb "$one")" \
  'BEGIN { printf "peak RSS touring 120 views / one view: %.2f (target <= 1.3)\n", a / b }'

echo "== window: memory, the game's room =="
content=$here/../../content
one=$(x "$bin/window_memory_bench" one "$content" room1)
tour=$(x "$bin/window_memory_bench" tour "$content" room1)
echo "$one"
echo "$tour"
awk -v a="$(kb "$tour")" -v b="$(kb "$one")" \
  'BEGIN { printf "peak RSS touring the game room, 120 views / one view: %.2f (target <= 1.5)\n", a / b }'

echo "== window: drawing =="
x "$bin/window_frame_bench" "$fixtures" "$work" 600

echo "== window: a room frame and the loading mark, against their yardsticks =="
x "$bin/window_room_frame_bench" "$game" "$work/frames" 200

echo "== window: still screen =="
# The room as a returning player sees it, at rest.
printf 'scene room1\nset flag 147 1\nset flag 148 1\nscene room1\nwait 2\n' >"$work/still.script"
x "$bin/window_still_bench" 10 -- "$build/escape" --content "$game" --data-dir "$work/still" \
  --script "$work/still.script"
echo "the title, after its loading cover:"
printf 'scene titel\ndt 0.5\nwait 10\n' >"$work/title.script"
x "$bin/window_still_bench" 10 -- "$build/escape" --content "$game" --data-dir "$work/still" \
  --script "$work/title.script"
