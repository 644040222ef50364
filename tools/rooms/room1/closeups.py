"""The close-up cells: each cell is a picture of the item set, with the controls its table
places inside it."""
import json
import os

from roomkit.scene import ITEMS, image, obj, tap, waku_path

import art
import texts
from layout import ROOT, cell_names, svg_to_scene
from remarks import AFTER_USE, is_use, remark_line


# Each cell is a picture of the item set; the controls inside it come from the same set's table
# (art/items/cells.json), so that picture and tap area agree. The band at the bottom of every
# cell holds the close control, and the legend's cell its back arrow.
CELLS_TABLE = os.path.join(ROOT, "art", "items", "cells.json")
CELL_CONTROL_NAMES = {"Item6use1qz": "CanOpening", "Item8use1qz": "Screws", "Idou1qz": "Pouch",
                      "Item1get1qz": "SilverKey", "Idou25qz": "Latch", "Item4get1qz": "Tag",
                      "Item3use1qz": "Engraving"}
# Where the controls sit until the item set's table says otherwise.
DEFAULT_CELL_CONTROLS = {
    "ITEM2_2": {"Item6use1qz": [340, 160, 400, 300]},
    "ITEM9_1": {"Item8use1qz": [240, 240, 600, 480]},
    "ITEM9_2": {"Idou1qz": [340, 300, 400, 400]},
    "ITEM9_3": {"Item1get1qz": [340, 300, 400, 400]},
    "ITEM10_2": {"Idou25qz": [440, 560, 200, 200]},
    "ITEM10_3": {"Item4get1qz": [300, 300, 260, 300], "Item3use1qz": [600, 200, 300, 500]},
    "ITEM10_4": {"Item3use1qz": [600, 200, 300, 500]},
}
CLOSE_BOX = (390, 990, 300, 160)
CELL_BACK_BOX = (60, 995, 220, 150)


def cell_controls():
    if os.path.exists(CELLS_TABLE):
        with open(CELLS_TABLE, encoding="utf-8") as f:
            table = json.load(f)
        return {cell: entry.get("controls", {}) for cell, entry in table.items()}
    return DEFAULT_CELL_CONTROLS


def cell_picture(name):
    return "%s/cell_%s.png" % (art.ITEMS_DIR, name)


# What a close-up's own spot says when a tap there changes nothing: the orb's engraving wants
# the lit lens, and the line says why the eye alone is not enough.
CELL_REMARKS = {"Item3use1qz": texts.ENGRAVING_TOO_FINE}


def add_closeups(room):
    wakus = {"Waku%d" % n: waku_path(n) for n in range(1, 11)}
    room.manager("CloseUp", dict({"kind": "MoveAboutItems", "PanelItems": ITEMS}, **wakus))
    table = cell_controls()
    for name in cell_names():
        kids = room.in_cell[name]
        for handler, box in sorted(table.get(name, {}).items()):
            pos, size = svg_to_scene(box)
            then = AFTER_USE if room.on("remarks") and is_use(handler) else None
            components = [tap("Moves." + handler, then)]
            if then and handler in CELL_REMARKS:
                components.append(remark_line(CELL_REMARKS[handler]))
            kids.append(obj(CELL_CONTROL_NAMES.get(handler, handler), pos, size, components))
        pos, size = svg_to_scene(CLOSE_BOX)
        kids.append(obj("Close", pos, size, [image("room/close.png"),
                                             tap("MoveAboutItems.ITEM_CLOSE")]))
        if name == "ITEM10_5":  # the legend, seen through the lens, goes back to the open orb
            pos, size = svg_to_scene(CELL_BACK_BOX)
            kids.append(obj("Back", pos, size, [image("room/back.png"), tap("Moves.Idou2qz")]))

