#!/usr/bin/env bash
# The room's generator can leave out any group whose component kinds have not landed yet: for
# each set of groups left out, the scene it writes (into a scratch content folder that shares
# the game's pictures and sounds) must still load and run a frame.
set -euo pipefail
escape=$1 generator=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
printf 'scene room1\nframes 2\n' >"$scratch/run.script"
content="$scratch/content"
mkdir -p "$content"
game=$(cd "$(dirname "$0")/../../content" && pwd)
ln -s "$game/pictures" "$content/pictures"
ln -s "$game/sounds" "$content/sounds"
ln -s "$game/hints" "$content/hints"
ln -s "$game/rooms" "$content/rooms"
# The game's settings (the ad identifiers among them), starting in the room itself.
python3 -c 'import json, sys; s = json.load(open(sys.argv[1])); s["startScene"] = "room1"
json.dump(s, open(sys.argv[2], "w"))' "$(dirname "$0")/../../content/settings.json" \
  "$content/settings.json"
for without in closeups inventory,closeups boxes pump trees windows music dialog ads \
               loading,ads boxes,pump,trees,windows,music,dialog,loading,ads,closeups,inventory; do
  python3 "$generator" --scene-only --without "$without" --content "$content"
  if ! "$escape" --headless --script "$scratch/run.script" --data-dir "$scratch" \
        --content "$content" >/dev/null; then
    echo "room1 without $without does not load" >&2
    exit 1
  fi
done
