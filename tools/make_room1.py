#!/usr/bin/env python3
"""Writes content/scenes/room1.json, the room scene, and the plain pictures and sounds it names.

The room is built from the tables below, one group of components per function. A group can be
left out while the game does not register its component kinds yet, so that the scene still
loads; `--with` and `--without` change the groups written (see GROUPS for the defaults).

Usage: make_room1.py [--with GROUP,...] [--without GROUP,...] [--content DIR] [--check] [--list]
  --check  write nothing; exit 1 if the scene file differs from what would be written
  --list   print each group, whether it is written by default, and its component kinds
"""
import argparse
import json
import os
import subprocess
import sys
from dataclasses import dataclass, field

sys.dont_write_bytecode = True  # no cache of make_png beside the tools
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_png import RGBA, encode, png  # noqa: E402

# ---- layout ----------------------------------------------------------------------------------
# The canvas is 1080 x 1920, y up, origin at its centre. From the top: a band kept free for the
# top banner, the toolbar, the frame that shows one room view, the inventory bar with the
# buttons that look at an item, and a band kept free for the bottom banner.
CANVAS = [1080, 1920]
TOOLBAR_Y = 730
FRAME_POS, VIEW_SIZE = [0, 60], [1080, 1160]
BAR_Y, BAR_SIZE = -640, [1080, 220]
STRIDE = 1500  # between neighbouring views on both panels

FRAME = "Canvas/Frame"
ROOMS = FRAME + "/PanelRooms"
ITEMS = FRAME + "/PanelItems"
BAR = "Canvas/Bar"
TOOLBAR = "Canvas/Toolbar"

VIEW_COUNT = 120
CELLS_PER_GROUP = [3, 3, 3, 3, 3, 3, 3, 3, 5, 7]  # close-up cells of items 1..10
SOUND_COUNT = 36  # se00..se35: the highest effect number the game plays is 35

WHITE = [1, 1, 1, 1]

# ---- pictures: every picture the scene names, with the colour of its placeholder -------------
VIEW_PICTURES = ["room/view_%d.png" % i for i in range(1, 6)]
PICTURES = {
    "room/view_1.png": "8C6D4F", "room/view_2.png": "6F7F5A", "room/view_3.png": "5A6F7F",
    "room/view_4.png": "7F5A6A", "room/view_5.png": "6A6A5A",
    "room/background.png": "202020", "room/closeup.png": "404040",
    "room/arrow.png": "F2C94C", "room/back.png": "C9A227", "room/spot.png": "E0E0E0",
    "room/door.png": "4E342E", "room/exit.png": "2E8B57", "room/button.png": "3A6EA5",
    "room/close.png": "B03A2E", "room/bar.png": "2B2B2B", "room/slot.png": "555555",
    "room/overlay_1.png": "D0D0D0", "room/overlay_2.png": "A0A0A0",
    "room/look.png": "7FB3D5", "room/changed.png": "8E44AD", "room/switch.png": "E67E22",
    "room/ball.png": "ECF0F1", "room/leaf.png": "27AE60", "room/window.png": "F4F1EA",
    "room/notice.png": "E08A1E", "room/cover.png": "000000", "room/icon.png": "FFFFFF",
    "room/panel.png": "FFFFFF", "room/goal.png": "F4F1EA", "room/lamp.png": "FFF176",
    "room/socket.png": "4A4A3A",
}
ICON_COLOURS = ["C0392B", "D35400", "F1C40F", "16A085", "2980B9",
                "8E44AD", "2C3E50", "7F8C8D", "E84393", "00B894"]
for n, colour in enumerate(ICON_COLOURS, 1):
    PICTURES["room/item%02d.png" % n] = colour
# Ten pictures for each symbol set of the lock boxes, one per symbol 0..9.
SYMBOL_COLOURS = ["1ABC9C", "2ECC71", "3498DB", "9B59B6", "34495E",
                  "F39C12", "E74C3C", "95A5A6", "D35400", "BDC3C7"]
for symbols in ["letter", "colour", "digit"]:
    for s, colour in enumerate(SYMBOL_COLOURS):
        PICTURES["room/%s_%d.png" % (symbols, s)] = colour

# Pictures drawn as a border only, so that what lies under them shows through.
OUTLINES = {"room/frame.png": "FFD700"}

# The letter and digit pictures carry their symbol, so that the player can match the clues.
GLYPHS = {}  # picture: (background colour, symbol)
for s, colour in enumerate(SYMBOL_COLOURS):
    GLYPHS["room/letter_%d.png" % s] = (colour, "ABCDEFGHIJ"[s])
    GLYPHS["room/digit_%d.png" % s] = (colour, str(s))
# 5 x 7 pixel shapes of the symbols, one string of five pixels a row, top row first.
FONT = {
    "A": ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    "B": ["11110", "10001", "10001", "11110", "10001", "10001", "11110"],
    "C": ["01110", "10001", "10000", "10000", "10000", "10001", "01110"],
    "D": ["11110", "10001", "10001", "10001", "10001", "10001", "11110"],
    "E": ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
    "F": ["11111", "10000", "10000", "11110", "10000", "10000", "10000"],
    "G": ["01110", "10001", "10000", "10111", "10001", "10001", "01111"],
    "H": ["10001", "10001", "10001", "11111", "10001", "10001", "10001"],
    "I": ["01110", "00100", "00100", "00100", "00100", "00100", "01110"],
    "J": ["00111", "00010", "00010", "00010", "00010", "10010", "01100"],
    "0": ["01110", "10001", "10011", "10101", "11001", "10001", "01110"],
    "1": ["00100", "01100", "00100", "00100", "00100", "00100", "01110"],
    "2": ["01110", "10001", "00001", "00010", "00100", "01000", "11111"],
    "3": ["11111", "00010", "00100", "00010", "00001", "10001", "01110"],
    "4": ["00010", "00110", "01010", "10010", "11111", "00010", "00010"],
    "5": ["11111", "10000", "11110", "00001", "00001", "10001", "01110"],
    "6": ["00110", "01000", "10000", "11110", "10001", "10001", "01110"],
    "7": ["11111", "00001", "00010", "00100", "01000", "01000", "01000"],
    "8": ["01110", "10001", "10001", "01110", "10001", "10001", "01110"],
    "9": ["01110", "10001", "10001", "01111", "00001", "00010", "01100"],
}

MUSIC = "room/bgm.wav"


# ---- scene objects -----------------------------------------------------------------------------
def obj(name, pos=None, size=None, components=(), children=(), shown=True, clip=False):
    o = {"name": name}
    if pos is not None:
        o["pos"] = pos
    if size is not None:
        o["size"] = size
    if not shown:
        o["shown"] = False
    if clip:
        o["clip"] = True
    if components:
        o["components"] = list(components)
    if children:
        o["children"] = list(children)
    return o


def image(picture, blocks_taps=True):
    c = {"kind": "Image", "picture": picture}
    if not blocks_taps:
        c["blocksTaps"] = False
    return c


def picture(name, pos, size, pic):
    """A picture that lets taps through to what lies under it."""
    return obj(name, pos, size, [image(pic, blocks_taps=False)])


def dark(pic):
    """Whether a caption on this picture reads better in white than in black."""
    red, green, blue = rgb(PICTURES.get(pic, "FFFFFF"))
    return 0.299 * red + 0.587 * green + 0.114 * blue < 140


def control(name, pos, size, binding, pic="room/button.png", text=None, children=()):
    kids = list(children)
    if text is not None:
        kids.append(caption(text, size, WHITE if dark(pic) else None))
    return obj(name, pos, size, [image(pic), {"kind": "Button", "onTap": binding}], kids)


@dataclass
class Text:
    """A label's text in the scene's language and, when it has them, in Japanese and Korean."""
    en: str
    ja: str = ""
    ko: str = ""
    font_size: int = 40


def label(text, colour=None):
    """A label's components; with a TextLocalizer when `text` is a Text with translations."""
    t = text if isinstance(text, Text) else Text(text)
    components = [{"kind": "Label", "text": t.en, "fontSize": t.font_size,
                   "color": colour or [0, 0, 0, 1]}]
    if t.ja or t.ko:
        components.append({"kind": "TextLocalizer", "JapaneseText": t.ja, "JapaneseFontSize": 0,
                           "koreanText": t.ko, "koreanFontSize": 0})
    return components


def caption(text, size, colour=None):
    """A label over the whole of a control or picture."""
    return obj("Text", None, size, label(text, colour))


def stage(view):
    return "STAGE%02d" % view


def cell_names():
    return ["ITEM%d_%d" % (group, j) for group, count in enumerate(CELLS_PER_GROUP, 1)
            for j in range(1, count + 1)]


def view_path(view):
    return "%s/View%03d" % (ROOMS, view)


class Room:
    """The scene being assembled. The group functions add managers (top-level objects with
    components), things inside room views and close-up cells, toolbar controls and layers over
    the room; `scene()` puts them together."""

    def __init__(self, groups):
        self.groups = set(groups)
        self.managers = []
        self.in_view = {n: [] for n in range(1, VIEW_COUNT + 1)}
        self.on_view = {n: [] for n in range(1, VIEW_COUNT + 1)}  # extra components of a view
        self.in_cell = {name: [] for name in cell_names()}
        self.toolbar = []
        self.layers = []  # over the room: the bar and the windows, first drawn first
        self.covers = []  # over the layers
        self.dialogs = []  # over everything

    def on(self, group):
        return group in self.groups

    def manager(self, name, *components):
        self.managers.append(obj(name, components=components))

    def scene(self):
        views = [obj("View%03d" % n, [STRIDE * (n - 1), 0], VIEW_SIZE,
                     [image(VIEW_PICTURES[(n - 1) % len(VIEW_PICTURES)], blocks_taps=False)]
                     + self.on_view[n], self.in_view[n]) for n in range(1, VIEW_COUNT + 1)]
        cells = [obj(name, [-STRIDE * k, 0], VIEW_SIZE, [image("room/closeup.png")],
                     self.in_cell[name]) for k, name in enumerate(cell_names())]
        frame = obj("Frame", FRAME_POS, VIEW_SIZE, clip=True, children=[
            # Drawn after the room strip, so that an open close-up covers the room view.
            obj("PanelRooms", [0, 0], VIEW_SIZE, children=views),
            obj("PanelItems", [-STRIDE, 0], VIEW_SIZE, children=cells)])
        canvas = obj("Canvas", None, CANVAS, children=[
            obj("Background", None, CANVAS, [image("room/background.png")]),
            frame,
            obj("Toolbar", [0, TOOLBAR_Y], [1080, 120], children=self.toolbar),
            *self.layers, *self.covers, *self.dialogs])
        return {"comment": "Generated by tools/make_room1.py (groups: %s); edit the tables "
                           "there and run it again rather than editing this file."
                           % ", ".join(g for g in GROUP_ORDER if self.on(g)),
                "objects": self.managers + [canvas]}


# ---- services: the flag stores, the fade and the sound effects ---------------------------------
def add_services(room):
    # A copy of a store that arrives with a re-entered scene destroys its whole object, so each
    # store sits alone on its own object.
    room.manager("Flags", {"kind": "FlagManager"})
    room.manager("ConsentFlags", {"kind": "GdManager"})
    room.manager("Fade", {"kind": "FadeManager"})
    clips = ["se%02d.wav" % n for n in range(SOUND_COUNT)]
    room.manager("Sound", {"kind": "AudioSource"},
                 {"kind": "AudioManager", "SeSource": "Sound", "clip": clips})


# ---- room views, arrows and hot spots ---------------------------------------------------------
# The first views form a ring walked with the arrows; every other view has a way back to view 1.
LOOP = [1, 2, 3, 4]
ARROW_X, ARROW_SIZE = 440, [160, 160]
BACK_POS, BACK_SIZE = [0, -500], [220, 100]


@dataclass
class Spot:
    """A control placed in a room view or a close-up cell and bound to a handler."""
    where: object  # a room view number, or a close-up cell name
    name: str
    binding: str
    pos: list
    text: str = ""
    size: list = field(default_factory=lambda: [200, 160])
    pic: str = "room/spot.png"
    group: str = "views"


# A representative set of the room rules: the view that holds the control, and in the comment
# the views the rule leads to. Further spots are further rows.
SPOTS = [
    Spot(1, "Corner", "Moves.Idou3qz", [-250, -250], "corner", pic="room/door.png"),  # 6 / 7
    Spot(6, "PickItem5", "Moves.Item5get1qz", [0, -250], "item 5", [160, 160], "room/item05.png"),
    Spot(1, "Shelf", "Moves.Idou7qz", [250, -250], "shelf", pic="room/door.png"),  # 24 / 25
    Spot(24, "PickItem3", "Moves.Item3get2qz", [0, -250], "item 3", [160, 160], "room/item03.png"),
    Spot(2, "Hall", "Moves.Idou15qz", [-250, -250], "hall", pic="room/door.png"),  # 75 / 79
    Spot(75, "Hole", "Moves.Item5use1qz", [0, -250], "use item 5", [260, 160]),  # 77
    Spot(77, "Passage", "Moves.Idou16qz", [0, 150], "passage"),  # 77 / 78
    Spot(2, "TvCorner", "Moves.Idou6qz", [250, -250], "TV", pic="room/door.png"),  # 18 / 20
    Spot(3, "Star1", "Moves.StarBotton1qz", [-300, 250], "star 1"),  # 87 / 81
    Spot(3, "Star2", "Moves.StarBotton2qz", [-60, 250], "star 2"),  # 95 / 89
    Spot(3, "Kitchen", "Moves.Idou13qz", [-250, -250], "kitchen", pic="room/door.png"),  # 62/64
    Spot(3, "Pantry", "Moves.Idou14qz", [250, -250], "pantry", pic="room/door.png"),  # 66 / 68
    Spot(3, "PumpRoom", "Moves." + stage(112), [200, 250], "pump", pic="room/door.png"),
    Spot(4, "Lock", "Moves.Item7use2qz", [0, 250], "lock"),  # 73, or item 3 / 7 changes
    Spot(4, "EndBoxRoom", "Moves." + stage(26), [0, -20], "box", pic="room/door.png"),
    Spot(4, "Exit1", "Moves.GameEnding1", [-250, -250], "exit 1", pic="room/exit.png"),
    Spot(4, "Exit2", "Moves.GameEnding2", [250, -250], "exit 2", pic="room/exit.png"),
    Spot(18, "PickItem7", "Moves.Item7get1qz", [300, -250], "item 7", [160, 160],
         "room/item07.png"),  # 64
    Spot(20, "PickItem2", "Moves.Item2get1qz", [0, -250], "item 2", [160, 160],
         "room/item02.png"),  # 34
    Spot(34, "Planter", "Moves.Item2use2qz", [0, -250], "use item 2", [260, 160]),  # 102 / 103
    Spot(62, "PickItem6", "Moves.Item6get2qz", [300, -250], "item 6", [160, 160],
         "room/item06.png"),  # 114
]


def arrows(view):
    if view in LOOP:
        i = LOOP.index(view)
        left, right = LOOP[i - 1], LOOP[(i + 1) % len(LOOP)]
        return [control("ToLeft", [-ARROW_X, 0], ARROW_SIZE, "Moves." + stage(left),
                        "room/arrow.png", "<"),
                control("ToRight", [ARROW_X, 0], ARROW_SIZE, "Moves." + stage(right),
                        "room/arrow.png", ">")]
    return [control("Back", BACK_POS, BACK_SIZE, "Moves." + stage(LOOP[0]), "room/back.png",
                    Text("back", "戻る", "뒤로"))]


def spot_object(spot):
    return control(spot.name, spot.pos, spot.size, spot.binding, spot.pic, spot.text or None)


def place_spots(room, spots):
    for spot in spots:
        if not room.on(spot.group):
            continue
        in_view = isinstance(spot.where, int)
        (room.in_view if in_view else room.in_cell)[spot.where].append(spot_object(spot))


def add_views(room):
    room.manager("Room", {"kind": "Moves", "PanelRooms": ROOMS, "PanelItems": ITEMS})
    for n in range(1, VIEW_COUNT + 1):
        room.in_view[n].append(obj("Number", [0, 500], [600, 100],
                                   [{"kind": "Label", "text": "View %d" % n, "fontSize": 56,
                                     "color": WHITE}]))
        room.in_view[n].extend(arrows(n))
    place_spots(room, SPOTS)


# ---- close-up cells ----------------------------------------------------------------------------
# Every cell has a close button and, within its item's cells, arrows to the neighbouring ones.
CELL_SPOTS = [
    Spot("ITEM9_1", "UseItem8", "Moves.Item8use1qz", [0, -250], "use item 8", [260, 160],
         group="closeups"),
    Spot("ITEM10_1", "Lid", "Moves.Idou25qz", [0, -250], "lid", group="closeups"),
    Spot("ITEM2_2", "UseItem6", "Moves.Item6use1qz", [0, -250], "use item 6", [260, 160],
         group="closeups"),
]


def add_closeups(room):
    wakus = {"Waku%d" % n: waku_path(n) for n in range(1, 11)}
    room.manager("CloseUp", dict({"kind": "MoveAboutItems", "PanelItems": ITEMS}, **wakus))
    for group, count in enumerate(CELLS_PER_GROUP, 1):
        for j in range(1, count + 1):
            kids = room.in_cell["ITEM%d_%d" % (group, j)]
            kids.append(obj("Name", [0, 500], [600, 100],
                            [{"kind": "Label", "text": "item %d (%d/%d)" % (group, j, count),
                              "fontSize": 56, "color": WHITE}]))
            kids.append(control("Close", [0, -500], [220, 100], "MoveAboutItems.ITEM_CLOSE",
                                "room/close.png", Text("close", "閉じる", "닫기")))
            if j > 1:
                kids.append(control("Previous", [-ARROW_X, 0], ARROW_SIZE,
                                    "MoveAboutItems.ITEM%d_%d" % (group, j - 1), "room/arrow.png",
                                    "<"))
            if j < count:
                kids.append(control("Next", [ARROW_X, 0], ARROW_SIZE,
                                    "MoveAboutItems.ITEM%d_%d" % (group, j + 1), "room/arrow.png",
                                    ">"))
    place_spots(room, CELL_SPOTS)


# ---- inventory bar -----------------------------------------------------------------------------
# Slot n holds item n's icon; inside the icon lie its variant overlays (overlay 1 drawn over
# overlay 2), its selection frame and the button that opens its close-up, so that all of them
# go with the icon when the item leaves the bar.
OVERLAYS = {1: 2, 2: 2, 3: 2, 4: 1, 5: 1, 6: 1, 7: 1, 9: 1, 10: 1}  # item: overlays
SLOT_STRIDE, SLOT_SIZE = 108, [100, 100]
LOOK_Y, LOOK_SIZE = -95, [100, 70]
BADGE_POS, BADGE_SIZE = [22, 22], [40, 40]
# Pictures of the rooms that an item use changes, and the pump switch's picture.
KESI = [(1, 8, [-300, 0]), (2, 104, [0, 0]), (3, 108, [-200, 0]), (4, 108, [200, 0])]
PUMP_VIEW = 112
SWITCH_POS = [330, -500]


def slot_x(n):
    return -SLOT_STRIDE * 4.5 + SLOT_STRIDE * (n - 1)


def icon_path(n):
    return "%s/Slot%d/Item%d" % (BAR, n, n)


def waku_path(n):
    return icon_path(n) + "/Waku%d" % n


def overlays():
    return [(n, v) for n in sorted(OVERLAYS) for v in range(1, OVERLAYS[n] + 1)]


def overlay_path(n, v):
    return icon_path(n) + "/Icon%d_%d" % (n, v)


def slot(room, n):
    # A changed item wears a badge in the icon's corner, so that its own colour still tells
    # which item it is.
    overlays = [picture("Icon%d_%d" % (n, v), BADGE_POS, BADGE_SIZE, "room/overlay_%d.png" % v)
                for v in range(OVERLAYS.get(n, 0), 0, -1)]
    inside = overlays + [picture("Waku%d" % n, [0, 0], SLOT_SIZE, "room/frame.png")]
    if room.on("closeups"):
        inside.append(control("Look%d" % n, [0, LOOK_Y], LOOK_SIZE,
                              "MoveAboutItems.OpenItem%d" % n, "room/look.png",
                              Text("look", "見る", "보기", 36)))
    icon = obj("Item%d" % n, [0, 0], [84, 84], [image("room/item%02d.png" % n, False)], inside)
    return obj("Slot%d" % n, [slot_x(n), 20], SLOT_SIZE,
               [image("room/slot.png"), {"kind": "Button", "onTap": "ItemWaku.ITEM%02dwaku" % n}],
               [icon])


def add_inventory(room):
    wakus = {"Waku%d" % n: waku_path(n) for n in range(1, 11)}
    room.manager("Inventory",
                 dict({"kind": "ItemWaku"}, **wakus),
                 dict({"kind": "IconShowDel"},
                      **{"Item%d" % n: icon_path(n) for n in range(1, 11)}),
                 dict({"kind": "ItemIcon"},
                      **{"Icon%d_%d" % (n, v): overlay_path(n, v) for n, v in overlays()}),
                 dict({"kind": "ImageDel"},
                      **{"Kesi%d" % k: "%s/Kesi%d" % (view_path(v), k) for k, v, _ in KESI},
                      Kesi5=view_path(PUMP_VIEW) + "/Kesi5"))
    room.layers.append(obj("Bar", [0, BAR_Y], BAR_SIZE, [image("room/bar.png")],
                           [slot(room, n) for n in range(1, 11)]))
    for k, view, pos in KESI:
        room.in_view[view].append(picture("Kesi%d" % k, pos, [200, 200], "room/changed.png"))
    # The lamp's socket shows where the lamp is while it is off.
    room.in_view[PUMP_VIEW].append(
        picture("LampSocket", [SWITCH_POS[0] - 150, SWITCH_POS[1]], [70, 70], "room/socket.png"))
    room.in_view[PUMP_VIEW].append(
        picture("Kesi5", [SWITCH_POS[0] - 150, SWITCH_POS[1]], [70, 70], "room/lamp.png"))
    room.in_view[PUMP_VIEW].append(control("PumpSwitch", SWITCH_POS, [200, 100],
                                           "ImageDel.Del4", "room/switch.png",
                                           Text("switch", "切替", "전환")))


# ---- lock boxes --------------------------------------------------------------------------------
@dataclass
class Box:
    kind: str
    view: int          # the view holding its buttons
    symbols: str       # its symbol set: pictures and names
    answer: list       # one symbol 0..9 per button
    clue_view: int     # where the room gives the answer away


# The name of each symbol, as the clues spell it; symbol s shows picture room/<set>_<s>.png.
SYMBOL_NAMES = {
    "letter": list("ABCDEFGHIJ"),
    "colour": ["teal", "green", "blue", "purple", "navy", "orange", "red", "grey", "rust",
               "silver"],
    "digit": list("0123456789"),
}
BOXES = [
    Box("EndBoxAnswer", 26, "letter", [3, 1, 4, 1], 1),
    Box("KitchenBox1Answer", 62, "colour", [2, 7, 1, 8, 2, 8], 64),
    Box("KitchenBox2Answer", 66, "digit", [1, 4, 1, 4, 2, 1], 68),
    Box("TvBoxAnswer", 18, "digit", [5, 9, 2], 2),
]


def clue(box):
    return " ".join(SYMBOL_NAMES[box.symbols][s] for s in box.answer)
BOX_BUTTON_STRIDE, BOX_BUTTON_SIZE = 150, [130, 130]


def box_object(box):
    first = -BOX_BUTTON_STRIDE * (len(box.answer) - 1) / 2
    buttons = [control("Button%d" % (k + 1), [first + BOX_BUTTON_STRIDE * k, 0], BOX_BUTTON_SIZE,
                       "%s.PushBotton%d" % (box.kind, k + 1), "room/%s_0.png" % box.symbols)
               for k in range(len(box.answer))]
    check = control("Check", [0, -170], [240, 110], box.kind + ".AnswerButton",
                    "room/button.png", Text("open", "開ける", "열기"))
    return obj(box.kind, [0, 100], [1000, 400], children=buttons + [check])


# What the symbols of each set are called in the box views' instructions.
SYMBOL_WORDS = {"letter": ("letters", "文字", "글자를"), "colour": ("colours", "色", "색을"),
                "digit": ("digits", "数字", "숫자를")}


def box_instructions(box):
    en, ja, ko = SYMBOL_WORDS[box.symbols]
    n = len(box.answer)
    lines = [Text("Tap a square to change it.", "マスをタップすると変わる。", "칸을 누르면 바뀌어요."),
             Text("Set the %d %s, then tap open." % (n, en),
                  "%dつの%sを合わせて「開ける」をタップ。" % (n, ja),
                  "%d개의 %s 맞추고 열기를 누르세요." % (n, ko))]
    return obj("Instructions", [0, 330], [1000, 140], children=text_lines(
        lines, top=33, colour=WHITE))


def add_boxes(room):
    components = []
    for box in BOXES:
        path = view_path(box.view) + "/" + box.kind
        components.append({"kind": box.kind, "PanelRooms": ROOMS,
                           "boxButton": [path + "/Button%d" % k
                                         for k in range(1, len(box.answer) + 1)],
                           "boxPicture": ["room/%s_%d.png" % (box.symbols, s) for s in range(10)],
                           "answer": box.answer})
        room.in_view[box.view].append(box_instructions(box))
        room.in_view[box.view].append(box_object(box))
        room.in_view[box.clue_view].append(
            obj("Clue" + box.kind[:-len("Answer")], [0, 400], [900, 80],
                [{"kind": "Label", "text": clue(box), "fontSize": 36, "color": WHITE}]))
    room.manager("Boxes", *components)


# ---- ball pump ---------------------------------------------------------------------------------
# Low gravity: two pushes lift a ball from the floor above okHeight, where it stays for about
# three seconds, long enough to flip the switch and lift the other ball.
PUMP = {"maxHeight": 150, "okHeight": 100, "flapVelocity": 400}
PUMP_WORLD = {"gravity": [0, -200], "unitsPerMeter": 100}
PUMP_WALLS = [("Floor", [0, -460], [1000, 40]), ("Lid", [0, 540], [1000, 40]),
              ("WallLeft", [-480, 40], [40, 1000]), ("WallRight", [480, 40], [40, 1000])]
BALLS = [("Ball1", [-200, -400], 1), ("Ball2", [200, -400], 3)]  # name, start, mass
PUMP_INSTRUCTIONS = [
    Text("Lift both balls above the line at once.", "2つのボールを同時に線より上へ上げよう。",
         "두 공을 동시에 선 위로 올리세요.", 36),
    Text("pump pushes a ball up; switch swaps balls.", "ポンプで押し上げ、切替でボールを替える。",
         "펌프로 공을 올리고, 전환으로 바꿔요.", 36),
    Text("Lamp lit: left ball. Lamp off: right ball.", "ランプが点くと左、消えると右のボール。",
         "램프가 켜지면 왼쪽, 꺼지면 오른쪽 공.", 36),
]


def add_pump(room):
    path = view_path(PUMP_VIEW)
    room.manager("Pump", dict({"kind": "Ponpu", "BALL1": path + "/Ball1", "BALL2": path + "/Ball2",
                               "PanelRooms": ROOMS}, **PUMP))
    room.on_view[PUMP_VIEW].append(dict({"kind": "PhysicsWorld"}, **PUMP_WORLD))
    kids = room.in_view[PUMP_VIEW]
    kids.extend(obj(name, pos, size, [{"kind": "BoxCollider"}]) for name, pos, size in PUMP_WALLS)
    kids.extend(obj(name, pos, [80, 80],
                    [image("room/ball.png", False),
                     {"kind": "RigidBody", "mass": mass, "fixedRotation": True},
                     {"kind": "CircleCollider", "friction": 0}])
                for name, pos, mass in BALLS)
    kids.append(control("PumpControl", [-330, -500], [200, 100], "Ponpu.BallUp",
                        "room/button.png", Text("pump", "ポンプ", "펌프")))
    # A ball counts once its centre is above okHeight: the line marks it.
    kids.append(picture("Goal", [0, PUMP["okHeight"]], [880, 6], "room/goal.png"))
    kids.append(obj("Instructions", [0, 360], [1000, 150], children=text_lines(
        PUMP_INSTRUCTIONS, top=50, stride=50, size=[1000, 50], colour=WHITE)))


# ---- tree animations ---------------------------------------------------------------------------
TREES = [("TreeAmime1", 102), ("TreeAmime2", 103)]  # the view that its request shows


def add_trees(room):
    components = []
    for kind, view in TREES:
        path = view_path(view) + "/Tree"
        components.append(dict({"kind": kind, "PanelRooms": ROOMS},
                               **{"mo%d" % i: path + "/Leaf%d" % i for i in range(1, 8)}))
        leaves = [picture("Leaf%d" % i, [-360 + 120 * (i - 1), 0], [100, 100], "room/leaf.png")
                  for i in range(1, 8)]
        room.in_view[view].append(obj("Tree", [0, 150], [1000, 200], children=leaves))
        room.in_view[view].append(obj("Instructions", [0, 360], [1000, 66], label(
            Text("Watch the leaves closely.", "葉をよく見ていよう。", "잎을 잘 지켜보세요."),
            WHITE)))
    room.manager("Trees", *components)


# ---- windows -----------------------------------------------------------------------------------
# Each window covers the canvas when shown at (0, 0) and is parked off screen.
@dataclass
class Window:
    name: str
    parked: list
    title: Text
    controls: list  # (name, handler, text)
    body: list = field(default_factory=list)  # lines of text between the title and controls


MENU = "MovesWindow."
CLOSE = Text("close", "閉じる", "닫기")
STORY = [
    Text("You wake up in a room you do not know.", "目が覚めると、知らない部屋にいた。",
         "눈을 떠 보니 낯선 방 안이었다."),
    Text("The door is locked and nobody answers.", "扉には鍵がかかり、誰も答えない。",
         "문은 잠겨 있고 아무도 대답하지 않는다."),
    Text("Search the room, open its locks", "部屋を調べて鍵を開け、",
         "방을 살펴 자물쇠를 열고"),
    Text("and find your way out.", "ここから脱出しよう。", "이곳을 빠져나가자."),
]
HOW_TO = [
    Text("Tap the arrows to look around the room.", "矢印をタップして部屋を見回そう。",
         "화살표를 눌러 방을 둘러보세요."),
    Text("Tap a door or a thing to look closer;", "扉や物をタップすると近くで見られる。",
         "문이나 물건을 누르면 가까이 봐요."),
    Text("back takes you to the room again.", "「戻る」で部屋に戻る。",
         "뒤로를 누르면 방으로 돌아가요."),
    Text("What you pick up goes into the bar.", "拾った物は下のバーに入る。",
         "주운 물건은 아래 바에 들어가요."),
    Text("Tap an item there to select it, then", "バーのアイテムをタップして選び、",
         "바의 아이템을 눌러 고른 다음"),
    Text("tap the place where it should go.", "使いたい場所をタップしよう。",
         "사용할 곳을 누르세요."),
    Text("Tap look under a selected item to see it.", "選んだアイテムの下の「見る」で詳しく見る。",
         "고른 아이템 아래 보기로 자세히 봐요."),
    Text("Your game is kept only when you", "ゲームはメニューでセーブした時だけ",
         "게임은 메뉴에서 저장해야만"),
    Text("save it in the menu.", "記録される。", "기록돼요."),
]
HINTS = [
    Text("Each lock has its code written in the", "どの鍵も、答えは部屋のどこかに",
         "자물쇠의 답은 모두 방 어딘가에"),
    Text("room: read the walls of every view.", "書いてある。壁をよく見よう。",
         "적혀 있어요. 벽을 잘 보세요."),
    Text("Some items work on other items:", "アイテムに使えるアイテムもある。",
         "다른 아이템에 쓰는 아이템도 있어요."),
    Text("select one and tap the other's close-up.", "選んでから別のアイテムの拡大図をタップ。",
         "하나를 고르고 다른 아이템 확대를 눌러요."),
    Text("The pump needs both balls up at once.", "ポンプは2つのボールを同時に上げる。",
         "펌프는 두 공을 동시에 올려야 해요."),
    Text("Watch the leaves of the trees closely.", "木の葉をよく見ておこう。",
         "나무의 잎을 잘 지켜보세요."),
]
WINDOWS = [
    Window("Howto", [-3000, 0], Text("How to play", "遊び方", "플레이 방법", 64),
           [("HowToClose", MENU + "HowToCL", CLOSE)], HOW_TO),
    # Drawn over the how-to window: both open on a first visit and the story is read first.
    Window("Storywindow", [-7500, 0], Text("The story", "ストーリー", "스토리", 64),
           [("StoryClose", MENU + "CloseStory", Text("start", "はじめる", "시작"))], STORY),
    Window("MenuWindow", [3000, 0], Text("Menu", "メニュー", "메뉴", 64),
           [("SaveButton", MENU + "Save", Text("save", "セーブ", "저장")),
            ("SnsButton", MENU + "SNSOpen", Text("follow", "フォロー", "팔로우")),
            ("HintButton", MENU + "HINTOpen", Text("hints", "ヒント", "힌트")),
            ("MenuClose", MENU + "MenuCL", CLOSE)]),
    Window("SNSwindow", [-6000, 0], Text("Follow us", "フォロー", "팔로우", 64),
           [("Forum", MENU + "OnBBSgoto", Text("forum", "掲示板", "게시판")),
            ("Twitter", MENU + "FollowTwitter", "twitter"),
            ("Facebook", MENU + "FollowFacebook", "facebook"),
            ("Games", MENU + "GamesApp", Text("more games", "他のゲーム", "다른 게임")),
            ("SnsClose", MENU + "SNSClose", CLOSE)]),
    Window("HINTwindow", [-9000, 0], Text("Hints", "ヒント", "힌트", 64),
           [("HintVideo", MENU + "HintYoutube", Text("hint video", "ヒント動画", "힌트 동영상")),
            ("HintClose", MENU + "HINTClose", CLOSE)], HINTS),
]
TOOLBAR_CONTROLS = [  # name, x, handler, text, group
    ("HowToButton", -420, MENU + "HowToOP", Text("how to", "遊び方", "방법"), "windows"),
    ("MenuButton", -210, MENU + "MenuOP", Text("menu", "メニュー", "메뉴"), "windows"),
    ("MusicButton", 210, "BgmManager.OpenBgmWindow", Text("music", "音楽", "음악"), "music"),
    ("VideoButton", 420, "AdsVideo.MoviePlay", Text("watch ad", "広告を見る", "광고 보기", 32),
     "ads"),
]
CONTROL_SIZE = [300, 120]


LINE_TOP, LINE_STRIDE, LINE_SIZE = 580, 66, [1000, 66]


def text_lines(lines, top=LINE_TOP, stride=LINE_STRIDE, size=LINE_SIZE, colour=None):
    """One label a line: the engine wraps only text of one font, and a line of its own keeps
    each translation's width checkable."""
    return [obj("Line%d" % (i + 1), [0, top - stride * i], size, label(line, colour))
            for i, line in enumerate(lines)]


def window_object(name, parked, title, controls, extra=(), body=()):
    kids = [obj("Title", [0, 700], [900, 120], label(title))] + text_lines(body)
    first = LINE_TOP - LINE_STRIDE * (len(body) - 1) - 160 if body else 400
    for i, (cname, binding, text) in enumerate(controls):
        kids.append(control(cname, [0, first - 200 * i], CONTROL_SIZE, binding, text=text))
    return obj(name, parked, CANVAS, [image("room/window.png")], kids + list(extra))


def add_toolbar(room):
    for name, x, binding, text, group in TOOLBAR_CONTROLS:
        if room.on(group):
            room.toolbar.append(control(name, [x, 0], [190, 110], binding, text=text))


def add_windows(room):
    fields = {w.name: "Canvas/" + w.name for w in WINDOWS}
    room.manager("Windows", dict({"kind": "MovesWindow", "seikou": "Canvas/MenuWindow/Seikou",
                                  "saveFailed": "Canvas/MenuWindow/SaveFailed",
                                  "NetworkWindow": TOOLBAR + "/NetworkWindow"}, **fields))
    room.toolbar.append(obj("NetworkWindow", [0, 0], [200, 100],
                            [image("room/notice.png", False)],
                            [caption(Text("offline", "オフライン", "오프라인"), [200, 100])]))
    for w in WINDOWS:
        extra = []
        if w.name == "MenuWindow":
            extra.append(obj("Seikou", [0, 560], [500, 100], [image("room/notice.png", False)],
                             [caption(Text("saved", "セーブしました", "저장했습니다"), [500, 100])]))
            # In the saved notice's place when the store could not keep the save.
            extra.append(obj("SaveFailed", [0, 560], [500, 100], [image("room/notice.png", False)],
                             [caption(Text("could not save", "セーブできませんでした",
                                           "저장하지 못했습니다"), [500, 100])]))
            extra.append(obj("SaveNote", [0, -420], [1000, 66], label(
                Text("Load on the title goes back to your save.", "タイトルの「ロード」でセーブから再開。",
                     "타이틀의 불러오기로 저장한 곳부터 해요.", 36))))
        room.layers.append(window_object(w.name, w.parked, w.title, w.controls, extra, w.body))


# ---- music -------------------------------------------------------------------------------------
def add_music(room):
    room.manager("Music", {"kind": "AudioSource", "clip": MUSIC, "loop": True, "volume": 0.8},
                 {"kind": "BgmManager", "BgmWindow": "Canvas/BgmWindow", "BgmSource": "Music",
                  "slider3": "Canvas/BgmWindow/Volume"})
    volume = obj("Volume", [0, -100], [800, 100],
                 [image("room/slot.png"),
                  {"kind": "Slider", "onChange": "BgmManager.click_slider"}])
    volume_label = obj("VolumeLabel", [0, 10], [800, 80],
                       label(Text("volume: drag to change", "音量（ドラッグで変更）",
                                  "음량 (끌어서 조절)")))
    close = control("BgmClose", [0, -400], CONTROL_SIZE, "BgmManager.CloseBgmWindow",
                    text=CLOSE)
    switches = [("MusicOn", "BgmManager.BgmPlay", Text("on", "オン", "켜기")),
                ("MusicOff", "BgmManager.BgmStop", Text("off", "オフ", "끄기"))]
    room.layers.append(window_object("BgmWindow", [-4500, 0], Text("Music", "音楽", "음악", 64),
                                     switches, [volume_label, volume, close]))


# ---- the quit dialog and the loading cover ----------------------------------------------------
def add_dialog(room):
    room.manager("Dialog", {"kind": "Daiarogu", "End1": "Canvas/End1"})
    panel = obj("Panel", [0, 0], [800, 500], [image("room/panel.png")], [
        obj("Question", [0, 150], [700, 100],
            label(Text("End the game?", "ゲームを終了しますか？", "게임을 종료하시겠습니까?", 48))),
        obj("Warning", [0, 55], [760, 70],
            label(Text("What you have not saved is lost.", "セーブしていない進行は失われます。",
                       "저장하지 않은 진행은 사라져요.", 36))),
        control("Yes", [-190, -110], [300, 130], "Daiarogu.PushYes", text=Text("yes", "はい", "예")),
        control("No", [190, -110], [300, 130], "Daiarogu.PushNo", text=Text("no", "いいえ", "아니요"))])
    room.dialogs.append(obj("End1", [4500, 0], CANVAS, [image("room/cover.png")], [panel]))


def add_loading(room):
    # Covers the room while it settles.
    room.manager("Loading", {"kind": "nowload", "Del_time": 1.5})
    room.covers.append(obj("NowLoading", None, CANVAS, [image("room/cover.png")], [
        caption(Text("Now loading", "読み込み中", "로딩 중", 56), [900, 120], WHITE),
        obj("LoadIcon", [0, -200], [120, 120], [image("room/icon.png"), {"kind": "load_icon"}])]))


# ---- ads ---------------------------------------------------------------------------------------
BANNERS = [("AdsHeader", "escape-banner-top"), ("AdsFooter", "escape-banner-bottom")]


def add_ads(room):
    banners = [{"kind": kind, "Android_Banner": unit} for kind, unit in BANNERS]
    # The opening interstitial belongs to the title: here, closing it would count as a return
    # from the background and bring the resume interstitial straight after it.
    room.manager("Ads", *banners,
                 {"kind": "AdsBG", "Load1": "Canvas/ResumeCover"},
                 {"kind": "AdsVideo"})
    # Shown by the resume interstitial just before it comes up; drawn under the loading cover.
    room.covers.insert(0, obj("ResumeCover", None, CANVAS, [image("room/cover.png")], shown=False))


# ---- groups ------------------------------------------------------------------------------------
@dataclass
class Group:
    build: object
    kinds: list      # the component kinds it adds to the scene
    default: bool    # written unless left out: its kinds are registered by the game
    needs: list = field(default_factory=list)  # groups whose objects it refers to


GROUPS = {
    "services": Group(add_services,
                      ["FlagManager", "GdManager", "FadeManager", "AudioManager"], True),
    "views": Group(add_views, ["Moves"], True),
    "closeups": Group(add_closeups, ["MoveAboutItems", "TextLocalizer"], True, ["inventory"]),
    "inventory": Group(add_inventory, ["ItemWaku", "IconShowDel", "ItemIcon", "ImageDel"], True),
    "boxes": Group(add_boxes, [b.kind for b in BOXES] + ["TextLocalizer"], True),
    "pump": Group(add_pump, ["Ponpu", "PhysicsWorld", "RigidBody", "BoxCollider",
                             "CircleCollider"], True),
    "trees": Group(add_trees, [k for k, _ in TREES], True),
    "windows": Group(add_windows, ["MovesWindow", "TextLocalizer"], True),
    "music": Group(add_music, ["BgmManager", "Slider", "TextLocalizer"], True),
    "dialog": Group(add_dialog, ["Daiarogu", "TextLocalizer"], True),
    "loading": Group(add_loading, ["nowload", "load_icon", "TextLocalizer"], True),
    "ads": Group(add_ads, ["AdsHeader", "AdsFooter", "AdsBG", "AdsVideo"], True),
}
GROUP_ORDER = list(GROUPS)
REQUIRED = {"services", "views"}


def build(groups):
    room = Room(groups)
    for name in GROUP_ORDER:
        if room.on(name):
            GROUPS[name].build(room)
    add_toolbar(room)
    return room.scene()


# ---- files -------------------------------------------------------------------------------------
def used_files(scene):
    pictures, sounds = set(), set()

    def walk(o):
        for c in o.get("components", []):
            for key, value in c.items():
                if key == "picture" or key == "boxPicture":
                    pictures.update(value if isinstance(value, list) else [value])
                elif key == "clip":
                    sounds.update(value if isinstance(value, list) else [value])
        for child in o.get("children", []):
            walk(child)

    for o in scene["objects"]:
        walk(o)
    return pictures, sounds


def rgb(colour):
    return [int(colour[i:i + 2], 16) for i in (0, 2, 4)]


def rgba_png(side, pixel):
    """A square RGBA picture; pixel(x, y) gives the four bytes of each pixel."""
    raw = b"".join(b"\0" + b"".join(pixel(x, y) for x in range(side)) for y in range(side))
    return encode(side, side, raw, RGBA)


def outline_png(side, colour, border):
    """A square picture: `border` pixels of colour around a transparent middle."""
    def pixel(x, y):
        edge = min(x, y, side - 1 - x, side - 1 - y) < border
        return bytes(rgb(colour) + [255]) if edge else b"\0\0\0\0"
    return rgba_png(side, pixel)


def glyph_png(colour, symbol, scale=3):
    """A square of colour with the symbol's shape in black or white, whichever stands out."""
    rows = FONT[symbol]
    side = 9 * scale  # the 5 x 7 shape with a margin of two pixels on each side
    background = rgb(colour)
    ink = [0, 0, 0] if sum(background) > 3 * 140 else [255, 255, 255]

    def pixel(x, y):
        gx, gy = x // scale - 2, y // scale - 1
        on = 0 <= gx < 5 and 0 <= gy < 7 and rows[gy][gx] == "1"
        return bytes((ink if on else background) + [255])
    return rgba_png(side, pixel)


def write_pictures(content, pictures):
    for name in sorted(pictures):
        path = os.path.join(content, "pictures", name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            if name in OUTLINES:
                f.write(outline_png(16, OUTLINES[name], 2))
            elif name in GLYPHS:
                f.write(glyph_png(*GLYPHS[name]))
            else:
                f.write(png(16, 16, rgb(PICTURES[name])))


def write_sounds(content, sounds):
    """Writes a short tone for each sound that is missing. The effects se00..se35 are shared
    with other scenes, so a file that is there already is kept as it is."""
    make_wav = os.path.join(os.path.dirname(os.path.abspath(__file__)), "make_wav.py")
    for name in sorted(sounds):
        path = os.path.join(content, "sounds", name)
        if os.path.exists(path):
            continue
        os.makedirs(os.path.dirname(path), exist_ok=True)
        tone = ["330", "2"] if name == MUSIC else [str(300 + 20 * int(name[2:4])), "0.15"]
        subprocess.run([sys.executable, make_wav, path] + tone, check=True)


def scene_text(scene):
    return json.dumps(scene, indent=1, ensure_ascii=False) + "\n"


def parse_groups(text):
    names = [g for g in (text or "").split(",") if g]
    unknown = [g for g in names if g not in GROUPS]
    if unknown:
        raise SystemExit("unknown group(s): %s (groups: %s)" % (", ".join(unknown),
                                                              ", ".join(GROUP_ORDER)))
    return set(names)


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--with", dest="add", default="",
                        help="groups to write besides the defaults")
    parser.add_argument("--without", dest="drop", default="", help="default groups to leave out")
    parser.add_argument("--content", default=os.path.join(here, "..", "content"))
    parser.add_argument("--check", action="store_true",
                        help="exit 1 if the scene file is not what this script writes")
    parser.add_argument("--list", action="store_true", help="list the groups and their kinds")
    args = parser.parse_args(argv)
    if args.list:
        for name in GROUP_ORDER:
            g = GROUPS[name]
            print("%-10s %-3s %s" % (name, "on" if g.default else "off", ", ".join(g.kinds)))
        return 0
    drop = parse_groups(args.drop)
    if drop & REQUIRED:
        raise SystemExit("the groups %s cannot be left out" % ", ".join(sorted(REQUIRED)))
    groups = ({g for g, group in GROUPS.items() if group.default} | parse_groups(args.add)) - drop
    for name in sorted(groups):
        missing = [g for g in GROUPS[name].needs if g not in groups]
        if missing:
            raise SystemExit("the group %s needs %s" % (name, ", ".join(missing)))
    scene = build(groups)
    text = scene_text(scene)
    path = os.path.join(args.content, "scenes", "room1.json")
    if args.check:
        with open(path, encoding="utf-8") as f:
            same = f.read() == text
        if not same:
            print("%s is not what tools/make_room1.py writes; run it again" % path,
                  file=sys.stderr)
        return 0 if same else 1
    pictures, sounds = used_files(scene)
    write_pictures(args.content, pictures)
    write_sounds(args.content, sounds)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
