"""Room1's strip as its data holds it (content/rooms/room1/room.json), the one place where the
number of views, the close-ups of each item and the stride are written."""
import json
import os

ROOM_FILE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "rooms",
                         "room1", "room.json")

with open(ROOM_FILE, encoding="utf-8") as _f:
    STRIP = json.load(_f)["strip"]

VIEW_COUNT = STRIP["views"]
CELLS_PER_ITEM = STRIP["cellsPerItem"]  # close-up cells of items 1..10
STRIDE = STRIP["stride"]
