#!/usr/bin/env bash
# Writes the pictures of the screens (splash, consent, title, endings) and of the first room,
# below content/pictures/screens: the full-screen drawings come from tools/make_screens.py, the
# controls' flat faces are single colours of the room's palette. Their sounds and music come
# from tools/sound/.
set -euo pipefail
cd "$(dirname "$0")/.."
pictures=content/pictures/screens
check=""
[ "${1:-}" = "--check" ] && check=--check
# with --check, the flat pictures are made aside and compared pixel by pixel with the committed
out=$pictures
if [ -n "$check" ]; then
    out=$(mktemp -d)
    trap 'rm -rf "$out"' EXIT
fi
mkdir -p "$out/room"
made=()
picture() { python3 tools/make_png.py "$out/$1" 16 16 "$2"; made+=("$1"); }
picture panel.png F4EBD9
picture button.png 8B5A3C
picture button_pressed.png 6B4430
picture cover.png 000000
picture shade.png 3C3C3C
picture notice.png E08A1E
picture blink.png C0392B
picture arrow.png F2C94C
picture room/view1.png 8C6D4F
picture room/view2.png 6F7F5A
picture room/view3.png 5A6F7F
picture room/view4.png 7F5A6A
picture room/closeup.png 404040
if [ -n "$check" ]; then
    python3 - "$pictures" "$out" "${made[@]}" <<'PY'
import os, sys
sys.path.insert(0, "tools")
from roomkit.png_pixels import differing_pixels, pixels
committed, fresh, names = sys.argv[1], sys.argv[2], sys.argv[3:]
faults = []
for name in names:
    have, want = pixels(os.path.join(committed, name)), pixels(os.path.join(fresh, name))
    if have is None or have[:2] != want[:2]:
        faults.append("%s is missing or not %dx%d" % (os.path.join(committed, name), *want[:2]))
    elif have[2] != want[2]:
        faults.append("%s differs in %d pixels" % (os.path.join(committed, name),
                                                   differing_pixels(have[2], want[2])))
for fault in faults:
    print(fault, file=sys.stderr)
if faults:
    sys.exit("run tools/make_screen_content.sh again to write them")
print("%d flat screen pictures are what this script makes" % len(names))
PY
fi
python3 tools/make_screens.py $check
