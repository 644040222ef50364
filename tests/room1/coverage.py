#!/usr/bin/env python3
"""Every room view and close-up that the room's rules can show is reached by a scenario.

A scenario reaches a view when its expected output shows the room strip there, or when one of
the click playthroughs taps a control of that view (each click names its view). The views that
no rule names (docs/room.md, "Views that no rule names") and the unused close-ups are left out.
"""
import glob
import json
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPTS = os.path.join(HERE, "..", "scripts")
STRIDE = 1500
UNUSED_VIEWS = {22, 23, 28, 29, 32, 47, 50, 51, 54, 90, 91, 92, 93, 94, 119, 120}
with open(os.path.join(HERE, "..", "..", "content", "rooms", "room1", "room.json")) as _room:
    CELLS_PER_ITEM = json.load(_room)["strip"]["cellsPerItem"]
CELLS = ["ITEM%d_%d" % (g, j) for g, c in enumerate(CELLS_PER_ITEM, 1)
         for j in range(1, c + 1)]
UNUSED_CELLS = {"ITEM4_3", "ITEM5_3", "ITEM6_3", "ITEM7_3",
                "ITEM8_2", "ITEM8_3", "ITEM9_5", "ITEM10_6",
                "ITEM10_7"}


def reached():
    views, cells = set(), set()
    for path in glob.glob(os.path.join(SCRIPTS, "*.expected")):
        for line in open(path, encoding="utf-8"):
            m = re.fullmatch(r"pos PanelRooms (-?\d+) 0\n?", line)
            if m:
                views.add(-int(m.group(1)) // STRIDE + 1)
            m = re.fullmatch(r"pos PanelItems (-?\d+) 0\n?", line)
            if m and int(m.group(1)) >= 0:
                cells.add(CELLS[int(m.group(1)) // STRIDE])
    for path in glob.glob(os.path.join(SCRIPTS, "room1_ending*.script")):
        for line in open(path, encoding="utf-8"):
            m = re.match(r"click \S+ \S+ +# (\d+) ", line)
            if m:
                views.add(int(m.group(1)))
            m = re.match(r"click \S+ \S+ +# (ITEM\d+_\d+) ", line)
            if m:
                cells.add(m.group(1))
    return views, cells


def main():
    views, cells = reached()
    missing_views = sorted(set(range(1, 121)) - UNUSED_VIEWS - views)
    missing_cells = [c for c in CELLS if c not in UNUSED_CELLS and c not in cells]
    if missing_views:
        print("no scenario reaches view(s) %s" % missing_views, file=sys.stderr)
    if missing_cells:
        print("no scenario opens %s" % missing_cells, file=sys.stderr)
    print("%d views and %d close-ups reached" % (len(views - UNUSED_VIEWS), len(cells)))
    return 1 if missing_views or missing_cells else 0


if __name__ == "__main__":
    sys.exit(main())
