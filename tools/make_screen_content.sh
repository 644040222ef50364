#!/usr/bin/env bash
# Writes the plain pictures of the screens (splash, consent, title, endings) and of the first
# room, below content/pictures/screens. Their sounds and music come from tools/sound/.
set -euo pipefail
cd "$(dirname "$0")/.."
pictures=content/pictures/screens
mkdir -p "$pictures/room"
picture() { python3 tools/make_png.py "$pictures/$1" 16 16 "$2"; }
picture splash.png 1B2A41
picture background.png F4F1EA
picture panel.png FFFFFF
picture button.png 3A6EA5
picture button_pressed.png 2B527A
picture cover.png 000000
picture shade.png 3C3C3C
picture notice.png E08A1E
picture blink.png C0392B
picture icon.png FFFFFF
picture arrow.png F2C94C
picture ending1.png 2E5E4E
picture ending2.png 5B3A6E
picture room/view1.png 8C6D4F
picture room/view2.png 6F7F5A
picture room/view3.png 5A6F7F
picture room/view4.png 7F5A6A
picture room/closeup.png 404040
