#!/usr/bin/env python3
"""Writes content/scenes/room1.json, the room scene, and the pictures it names.

The room's views are the table of tools/room/views.py: each row draws its view and places its
controls from the same boxes, so that a picture and its tap areas cannot drift apart. The views
are written as SVG below art/room and rasterised with rsvg-convert, then reduced to a small
palette with pngquant; a big picture also gets a half-size copy, NAME.half.png, drawn from the
same SVG for windows that show the canvas at half size or less. The rest of the scene
(services, inventory bar, boxes, pump, windows) comes from the tables below, one group of
components per function; a group can be left out while the game does not register its
component kinds, so that the scene still loads.

Usage: make_room1.py [--with GROUP,...] [--without GROUP,...] [--content DIR] [--check]
                     [--scene-only] [--list] [--jobs N]
  --check       write nothing; exit 1 if the scene, a picture or a half-size copy differs from
                what would be written (pictures are compared pixel by pixel, not byte by byte)
  --scene-only  write the scene file only (the pictures are left as they are)
  --list        print each group, whether it is written by default, and its component kinds
Needs rsvg-convert (librsvg2-bin), pngquant and pngtopam (netpbm): tools/room/install.sh
installs them.
"""
import argparse
import re
import concurrent.futures
import json
import os
import shutil
import subprocess
import sys
import tempfile
from dataclasses import dataclass, field

from make_png import png  # noqa: E402
import room_strip  # noqa: E402

sys.dont_write_bytecode = True  # no caches beside the tools
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "room"))
import art  # noqa: E402
import clues  # noqa: E402
import texts  # noqa: E402
import views as room_views  # noqa: E402
import walkthrough  # noqa: E402
from texts import Text  # noqa: E402

# ---- layout ----------------------------------------------------------------------------------
# The canvas is 1080 x 1920, y up, origin at its centre. From the top: a band kept free for the
# top banner, the toolbar, the frame that shows one room view, the inventory bar (two rows of
# five slots, each wide enough for a finger) and a band kept free for the bottom banner.
CANVAS = [1080, 1920]
TOOLBAR_Y = 730
FRAME_POS, VIEW_SIZE = [0, 60], [1080, 1160]
BAR_Y, BAR_SIZE = -665, [1080, 270]
STRIDE = 1500  # between neighbouring views on both panels

FRAME = "Canvas/Frame"
ROOMS = FRAME + "/PanelRooms"
ITEMS = FRAME + "/PanelItems"
BAR = "Canvas/Bar"
TOOLBAR = "Canvas/Toolbar"

VIEW_COUNT = room_strip.VIEW_COUNT
CELLS_PER_GROUP = room_strip.CELLS_PER_ITEM  # close-up cells of items 1..10
SOUND_COUNT = 36  # se00..se35: the highest effect number the game plays is 35

WHITE = [1, 1, 1, 1]
ROOT = os.path.normpath(os.path.join(HERE, ".."))

MUSIC = "music/room.ogg"


def svg_to_scene(box, size=VIEW_SIZE):
    """A box of a picture (top left, y down) as the position and size of a child object."""
    x, y, w, h = box
    return [x + w / 2 - size[0] / 2, size[1] / 2 - (y + h / 2)], [w, h]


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
    red, green, blue = rgb(art.UI_PICTURES.get(pic, "FFFFFF"))
    return 0.299 * red + 0.587 * green + 0.114 * blue < 140


def control(name, pos, size, binding, pic="room/button.png", text=None, children=()):
    kids = list(children)
    if text is not None:
        kids.append(caption(text, size, WHITE if dark(pic) else None))
    return obj(name, pos, size, [image(pic), {"kind": "Button", "onTap": binding}], kids)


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
                     [image(art.view_picture(n), blocks_taps=False)]
                     + self.on_view[n], self.in_view[n]) for n in range(1, VIEW_COUNT + 1)]
        # A cell's picture takes every tap inside the frame, so no room control under an
        # open close-up can be hit.
        cells = [obj(name, [-STRIDE * k, 0], VIEW_SIZE, [image(cell_picture(name))],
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


# ---- room views ----------------------------------------------------------------------------
def is_use(binding):
    """An item-use handler, or a star-panel control or a box's check that may refuse: the tap
    answers through the room's remark when it changes nothing."""
    return re.fullmatch(r"(Moves\.)?(Item\d+use\d+qz|Idou1[78]qz|StarBotton\dqz)"
                        r"|\w+\.AnswerButton", binding) is not None


def remark_line(text):
    """The data of a line that the room's remark shows (RoomRemark reads it)."""
    return {"kind": "RemarkLine", "text": text.en, "JapaneseText": text.ja,
            "koreanText": text.ko}


def hot_spot(room, c):
    """A control of a view: its thing is drawn in the view's picture, under its tap area."""
    pos, size = svg_to_scene(c.box)
    button = {"kind": "Button", "onTap": c.binding}
    if c.then:
        button["thenTap"] = c.then
    elif room.on("remarks") and is_use(c.binding):
        button["thenTap"] = AFTER_USE
    components = [button]
    if c.remark is not None and room.on("remarks"):
        components.append(remark_line(c.remark))
    return obj(c.name, pos, size, components)


def text_block(block):
    """The lines of a written clue over the paper the picture draws."""
    pos, size = svg_to_scene(block.box)
    n = len(block.lines)
    stride = size[1] / n
    kids = [obj("Line%d" % (i + 1), [0, size[1] / 2 - stride * (i + 0.5)], [size[0], stride],
                label(t, list(block.colour)))
            for i, t in enumerate(block.lines)]
    return obj(block.name, pos, size, children=kids)


def overlay_object(n, o):
    pos, size = svg_to_scene(o.box)
    made = picture(o.name, pos, size, art.overlay_picture(n, o.name))
    if o.follows_flags():
        # It starts as a new game shows it; from the first frame on it follows the flags.
        if o.shown_while_set:
            made["shown"] = False
        made["components"].append({"kind": "FlagPicture",
                                   "shownWhileSet": list(o.shown_while_set),
                                   "shownWhileClear": list(o.shown_while_clear)})
    return made


def overlay_group(o):
    if o.follows_flags():
        return "inventory"  # the pictures that follow flags are the inventory's, like Kesi
    return OVERLAY_GROUP.get(o.name[:3], "views")


def add_views(room):
    room.manager("Room", {"kind": "Moves", "PanelRooms": ROOMS, "PanelItems": ITEMS})
    for n, v in room_views.VIEWS.items():
        kids = room.in_view[n]
        kids.extend(overlay_object(n, o) for o in v.overlays if room.on(overlay_group(o)))
        kids.extend(text_block(t) for t in v.texts)
        for c in v.controls:
            if room.on(CONTROL_GROUP.get(c.binding.split(".")[0], "views")):
                kids.append(hot_spot(room, c))
        if v.arrival is not None and room.on("remarks"):
            room.on_view[n].append(remark_line(v.arrival))


# Controls and pictures that belong to a group of components other than the room controller.
CONTROL_GROUP = {"Ponpu": "pump", "ImageDel": "inventory", "TvBoxAnswer": "boxes",
                 "EndBoxAnswer": "boxes", "KitchenBox1Answer": "boxes",
                 "KitchenBox2Answer": "boxes", "RoomRemark": "remarks"}
OVERLAY_GROUP = {"Kes": "inventory", "Bud": "trees", "Pod": "trees"}


# ---- close-up cells ------------------------------------------------------------------------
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


def add_closeups(room):
    wakus = {"Waku%d" % n: waku_path(n) for n in range(1, 11)}
    room.manager("CloseUp", dict({"kind": "MoveAboutItems", "PanelItems": ITEMS}, **wakus))
    table = cell_controls()
    for name in cell_names():
        kids = room.in_cell[name]
        for handler, box in sorted(table.get(name, {}).items()):
            pos, size = svg_to_scene(box)
            button = {"kind": "Button", "onTap": "Moves." + handler}
            if room.on("remarks") and is_use(handler):
                button["thenTap"] = AFTER_USE
            kids.append(obj(CELL_CONTROL_NAMES.get(handler, handler), pos, size, [button]))
        pos, size = svg_to_scene(CLOSE_BOX)
        kids.append(obj("Close", pos, size, [image("room/close.png"),
                                             {"kind": "Button",
                                              "onTap": "MoveAboutItems.ITEM_CLOSE"}]))
        if name == "ITEM10_5":  # the legend, seen through the lens, goes back to the open orb
            pos, size = svg_to_scene(CELL_BACK_BOX)
            kids.append(obj("Back", pos, size, [image("room/back.png"),
                                                {"kind": "Button", "onTap": "Moves.Idou2qz"}]))


# ---- inventory bar -----------------------------------------------------------------------------
# Slot n holds item n's icon; inside the icon lie its variant overlays (overlay 1 drawn over
# overlay 2), its selection frame and, inside the frame, the badge that opens its close-up, so
# that all of them go with the icon when the item leaves the bar, and only a selected item can
# be examined.
VARIANTS = [3, 3, 3, 2, 2, 2, 2, 1, 2, 2]  # of items 1..10
OVERLAYS = {n: VARIANTS[n - 1] - 1 for n in range(1, 11) if VARIANTS[n - 1] > 1}
SLOT_SIZE = [art.SLOT_W, art.SLOT_H]
# The icon sits in the slot's left part and the badge in its right part, inside the frame
# (which is centred on the slot): the badge is a finger wide, and covers at most a quarter of
# the icon, so the selected item stays in sight.
ICON_POS, ICON_SIZE = [-44, 0], [art.ICON, art.ICON]
BADGE_POS, BADGE_SIZE = [46, 0], [art.BADGE, art.BADGE]
ROW_Y = [67, -67]


def slot_pos(n):
    row, column = divmod(n - 1, 5)
    return [-432 + 216 * column, ROW_Y[row]]


def icon_path(n):
    return "%s/Slot%d/Item%d" % (BAR, n, n)


def waku_path(n):
    return icon_path(n) + "/Waku%d" % n


def overlays():
    return [(n, v) for n in sorted(OVERLAYS) for v in range(1, OVERLAYS[n] + 1)]


def overlay_path(n, v):
    return icon_path(n) + "/Icon%d_%d" % (n, v)


def icon_picture(n, k):
    return "%s/icon%d_%d.png" % (art.ITEMS_DIR, n, k)


def slot(room, n):
    # The icon's own picture is the item's last variant; each overlay an earlier one, drawn
    # over it until the item moves on.
    ovl = [obj("Icon%d_%d" % (n, v), [0, 0], ICON_SIZE, children=[
        picture("Backing", [0, 0], ICON_SIZE, "room/backing.png"),
        picture("Picture", [0, 0], ICON_SIZE, icon_picture(n, v))])
        for v in range(OVERLAYS.get(n, 0), 0, -1)]
    frame_kids = []
    if room.on("closeups"):
        frame_kids.append(obj("Look%d" % n, BADGE_POS, BADGE_SIZE,
                              [image("room/badge.png"),
                               {"kind": "Button", "onTap": "MoveAboutItems.OpenItem%d" % n}]))
    frame = obj("Waku%d" % n, [-ICON_POS[0], 0], SLOT_SIZE,
                [image("room/frame.png", blocks_taps=False)], frame_kids)
    icon = obj("Item%d" % n, ICON_POS, ICON_SIZE,
               [image(icon_picture(n, VARIANTS[n - 1]), False)], ovl + [frame])
    return obj("Slot%d" % n, slot_pos(n), SLOT_SIZE,
               [image("room/slot.png"), {"kind": "Button", "onTap": "ItemWaku.ITEM%02dwaku" % n}],
               [icon])


def kesi():
    """The pictures that item uses switch off, and the view each lies in."""
    return [(o.name, n) for n, v in sorted(room_views.VIEWS.items()) for o in v.overlays
            if o.name.startswith("Kesi")]


def add_inventory(room):
    wakus = {"Waku%d" % n: waku_path(n) for n in range(1, 11)}
    room.manager("Inventory",
                 dict({"kind": "ItemWaku"}, **wakus),
                 dict({"kind": "IconShowDel"},
                      **{"Item%d" % n: icon_path(n) for n in range(1, 11)}),
                 dict({"kind": "ItemIcon"},
                      **{"Icon%d_%d" % (n, v): overlay_path(n, v) for n, v in overlays()}),
                 dict({"kind": "ImageDel"},
                      **{name: "%s/%s" % (view_path(v), name) for name, v in kesi()}))
    room.layers.append(obj("Bar", [0, BAR_Y], BAR_SIZE, [image("room/bar.png")],
                           [slot(room, n) for n in range(1, 11)]))


# ---- the room's remark ------------------------------------------------------------------------
# One line over the top of the view for two seconds, light on dark, clear of the inventory
# bar and of the back arrows at the bottom of the views; it lets every tap through.
AFTER_USE = "RoomRemark.AfterUse"
REMARK_POS, REMARK_SIZE = [0, 575], [1000, 110]
SOFT_FAILURE_SOUND = 12
# The handlers' own "no": a key that does not fit, a star pressed while it sleeps.
REFUSAL_SOUNDS = [16, SOFT_FAILURE_SOUND]


def triple(text):
    return [text.en, text.ja, text.ko]


def add_remarks(room):
    room.manager("Remarks", {
        "kind": "RoomRemark", "Remark": "Canvas/Remark", "RemarkText": "Canvas/Remark/Text",
        "PanelRooms": ROOMS, "PanelItems": ITEMS, "showFor": 2,
        "failSound": SOFT_FAILURE_SOUND, "refusalSounds": REFUSAL_SOUNDS,
        "nothingSpecial": triple(texts.NOTHING_SPECIAL), "doesNotFit": triple(texts.DOES_NOT_FIT),
        "variantFlags": sorted(texts.VARIANT_LINES),
        "variantLines": [line for flag in sorted(texts.VARIANT_LINES)
                         for line in triple(texts.VARIANT_LINES[flag])]})
    # The label's text is the remark's to set, in the device's language.
    room.layers.append(obj("Remark", REMARK_POS, REMARK_SIZE,
                           [image("room/remark.png", blocks_taps=False)],
                           [obj("Text", None, REMARK_SIZE,
                                [{"kind": "Label", "text": "", "fontSize": texts.REMARK_SIZE,
                                  "color": WHITE}])], shown=False))


# ---- lock boxes --------------------------------------------------------------------------------
@dataclass
class Box:
    kind: str
    view: int          # the view holding its buttons
    symbols: str       # its symbol set: letter, colour or digit
    answer: list       # one symbol 0..9 per button
    buttons: list      # each button's box in the view's picture


BOXES = [
    Box("EndBoxAnswer", 26, "letter", [4, 5, 9, 0], room_views.BOX_BUTTONS["EndBoxAnswer"]),
    Box("KitchenBox1Answer", 62, "colour", [5, 1, 3, 4, 6, 2],
        room_views.BOX_BUTTONS["KitchenBox1Answer"]),
    Box("KitchenBox2Answer", 66, "digit", [2, 0, 4, 8, 1, 5],
        room_views.BOX_BUTTONS["KitchenBox2Answer"]),
    Box("TvBoxAnswer", 18, "digit", [7, 3, 9], room_views.BOX_BUTTONS["TvBoxAnswer"]),
]


def symbol_picture(symbols, s):
    return "%s/symbol_%s_%d.png" % (art.ITEMS_DIR, symbols, s)


def box_buttons(box):
    out = []
    for k, b in enumerate(box.buttons):
        pos, size = svg_to_scene(b)
        out.append(obj("Button%d" % (k + 1), pos, size,
                       [image(symbol_picture(box.symbols, 0)),
                        {"kind": "Button", "onTap": "%s.PushBotton%d" % (box.kind, k + 1)}]))
    return out


# What the symbols of each set are called in the box views' instructions.
SYMBOL_WORDS = {"letter": ("letters", "文字", "글자를"), "colour": ("colours", "色", "색을"),
                "digit": ("digits", "数字", "숫자를")}


def box_instructions(box):
    en, ja, ko = SYMBOL_WORDS[box.symbols]
    n = len(box.answer)
    lines = [Text("Tap a square to change it.", "マスをタップすると変わる。", "칸을 누르면 바뀌어요."),
             Text("Set the %d %s, then tap the lock." % (n, en),
                  "%dつの%sを合わせて錠をタップ。" % (n, ja),
                  "%d개의 %s 맞추고 자물쇠를 눌러요." % (n, ko))]
    return obj("Instructions", [0, 480], [1000, 140], children=text_lines(
        lines, top=33, colour=WHITE))


def add_boxes(room):
    components = []
    for box in BOXES:
        path = view_path(box.view)
        components.append({"kind": box.kind, "PanelRooms": ROOMS,
                           "boxButton": [path + "/Button%d" % k
                                         for k in range(1, len(box.answer) + 1)],
                           "boxPicture": [symbol_picture(box.symbols, s) for s in range(10)],
                           "answer": box.answer})
        room.in_view[box.view].append(box_instructions(box))
        room.in_view[box.view].extend(box_buttons(box))
    room.manager("Boxes", *components)


# ---- ball pump ---------------------------------------------------------------------------------
# The floats rest at the bottom of their tubes, below the red line; a push from rest lifts a
# float to about 85 % of its tube, and it stays above the line for about two seconds: long
# enough for "push, flip the switch, push". The physics world sits on the view that holds the
# floats, so it moves with the strip and a move between views leaves them as they are.
PUMP_VIEW = 111
TUBE_TOP, TUBE_BOTTOM = svg_to_scene((0, room_views.TUBE_TOP, 0, 0))[0][1], \
    svg_to_scene((0, room_views.TUBE_TOP + room_views.TUBE_H, 0, 0))[0][1]
BALL_SIZE = 80
OK_HEIGHT = svg_to_scene((0, room_views.PUMP_LINE_Y, 0, 0))[0][1]
PUMP_GRAVITY = 300  # gentle: a lifted float stays over the line long enough to lift the other
FLAP_VELOCITY = 553  # sqrt(2 g h) for h = 85 % of the float's travel
PUMP = {"maxHeight": 200, "okHeight": OK_HEIGHT, "flapVelocity": FLAP_VELOCITY}
PUMP_WORLD = {"gravity": [0, -PUMP_GRAVITY], "unitsPerMeter": 100}
BALLS = [("Ball1", 0), ("Ball2", 1)]  # name, tube


def tube_walls(i):
    x = room_views.TUBE_X[i] - 540
    half = 60 + 20  # the glass wall's inner face at 60 units from the tube's axis
    height = TUBE_TOP - TUBE_BOTTOM
    mid = (TUBE_TOP + TUBE_BOTTOM) / 2
    return [("Tube%dFloor" % (i + 1), [x, TUBE_BOTTOM - 20], [160, 40]),
            ("Tube%dTop" % (i + 1), [x, TUBE_TOP + 20], [160, 40]),
            ("Tube%dLeft" % (i + 1), [x - half, mid], [40, height]),
            ("Tube%dRight" % (i + 1), [x + half, mid], [40, height])]


def add_pump(room):
    path = view_path(PUMP_VIEW)
    room.manager("Pump", dict({"kind": "Ponpu", "BALL1": path + "/Ball1", "BALL2": path + "/Ball2",
                               "PanelRooms": ROOMS}, **PUMP))
    room.on_view[PUMP_VIEW].append(dict({"kind": "PhysicsWorld"}, **PUMP_WORLD))
    kids = room.in_view[PUMP_VIEW]
    for i in range(2):
        kids.extend(obj(name, pos, size, [{"kind": "BoxCollider"}])
                    for name, pos, size in tube_walls(i))
    rest = TUBE_BOTTOM + BALL_SIZE / 2
    kids[:0] = [obj(name, [room_views.TUBE_X[tube] - 540, rest], [BALL_SIZE, BALL_SIZE],
                    [image("room/ball.png", False),
                     {"kind": "RigidBody", "mass": 1, "fixedRotation": True},
                     {"kind": "CircleCollider", "friction": 0}])
                for name, tube in BALLS]


# ---- tree animations ---------------------------------------------------------------------------
TREES = [("TreeAmime1", 102, "Bud"), ("TreeAmime2", 103, "Pod")]  # the view its request shows


def add_trees(room):
    components = []
    for kind, view, cover in TREES:
        components.append(dict({"kind": kind, "PanelRooms": ROOMS},
                               **{"mo%d" % i: "%s/%s%d" % (view_path(view), cover, i)
                                  for i in range(1, 8)}))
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
STORY = texts.STORY
HOW_TO = texts.HOW_TO
HINTS = texts.HINT_HEADER
HINT_TEXT_POS, HINT_TEXT_SIZE = [0, 280], [900, 360]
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
            ("Twitter", MENU + "FollowTwitter", Text("twitter", "ツイッター", "트위터")),
            ("Facebook", MENU + "FollowFacebook", Text("facebook", "フェイスブック", "페이스북")),
            ("Games", MENU + "GamesApp", Text("more games", "他のゲーム", "다른 게임")),
            ("SnsClose", MENU + "SNSClose", CLOSE)]),
    Window("HINTwindow", [-9000, 0], Text("Hints", "ヒント", "힌트", 64),
           [("HintVideo", MENU + "HintYoutube", Text("hint video", "ヒント動画", "힌트 동영상")),
            ("HintClose", MENU + "HINTClose", CLOSE)], HINTS),
]
TOOLBAR_CONTROLS = [  # name, x, handler, text, group
    ("HowToButton", -420, MENU + "HowToOP", Text("how to", "遊び方", "도움말"), "windows"),
    ("MenuButton", -210, MENU + "MenuOP", Text("menu", "メニュー", "메뉴"), "windows"),
    ("MusicButton", 210, "BgmManager.OpenBgmWindow", Text("music", "音楽", "음악"), "music"),
    # Every button of the bar at the bar's one size: the texts are kept short enough for it.
    ("VideoButton", 420, "AdsVideo.MoviePlay", Text("watch ad", "広告視聴", "광고 보기"), "ads"),
]
CONTROL_SIZE = [300, 120]


LINE_TOP, LINE_STRIDE, LINE_SIZE = 580, 66, [1000, 66]


def text_lines(lines, top=LINE_TOP, stride=LINE_STRIDE, size=LINE_SIZE, colour=None):
    """One label a line: the engine wraps only text of one font, and a line of its own keeps
    each translation's width checkable."""
    return [obj("Line%d" % (i + 1), [0, top - stride * i], size, label(line, colour))
            for i, line in enumerate(lines)]


def window_object(name, parked, title, controls, extra=(), body=(), first=None):
    kids = [obj("Title", [0, 700], [900, 120], label(title))] + text_lines(body)
    if first is None:
        first = LINE_TOP - LINE_STRIDE * (len(body) - 1) - 160 if body else 400
    for i, (cname, binding, text) in enumerate(controls):
        kids.append(control(cname, [0, first - 200 * i], CONTROL_SIZE, binding, text=text))
    return obj(name, parked, CANVAS, [image("room/window.png")], kids + list(extra))


def add_toolbar(room):
    for name, x, binding, text, group in TOOLBAR_CONTROLS:
        if room.on(group):
            room.toolbar.append(control(name, [x, 0], [190, 120], binding, text=text))


def add_windows(room):
    fields = {w.name: "Canvas/" + w.name for w in WINDOWS}
    room.manager("Windows", dict({"kind": "MovesWindow", "seikou": "Canvas/MenuWindow/Seikou",
                                  "saveFailed": "Canvas/MenuWindow/SaveFailed",
                                  "NetworkWindow": TOOLBAR + "/NetworkWindow"}, **fields),
                 {"kind": "HintBoard", "hintList": "room1",
                  "HintText": "Canvas/HINTwindow/HintText"})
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
        first = None
        if w.name == "HINTwindow":
            # The hint for the player's next step, written by the hint board in the device's
            # language as the flags change; the label wraps it.
            extra.append(obj("HintText", HINT_TEXT_POS, HINT_TEXT_SIZE,
                             [{"kind": "Label", "text": "", "fontSize": 44,
                               "color": [0, 0, 0, 1]}]))
            first = HINT_TEXT_POS[1] - HINT_TEXT_SIZE[1] / 2 - 120
        room.layers.append(window_object(w.name, w.parked, w.title, w.controls, extra, w.body,
                                         first))


# ---- music -------------------------------------------------------------------------------------
def add_music(room):
    room.manager("Music", {"kind": "AudioSource", "clip": MUSIC, "loop": True, "volume": 0.8},
                 {"kind": "BgmManager", "BgmWindow": "Canvas/BgmWindow", "BgmSource": "Music",
                  "slider3": "Canvas/BgmWindow/Volume"})
    # The knob is drawn light over the bar; a dark plate round the bar keeps it from reading
    # as a gap through to the light window.
    plate = picture("VolumePlate", [0, -100], [840, 140], "room/background.png")
    volume = obj("Volume", [0, -100], [800, 100],
                 [image("room/slider.png"),
                  {"kind": "Slider", "onChange": "BgmManager.click_slider"}])
    volume_label = obj("VolumeLabel", [0, 10], [800, 80],
                       label(Text("volume: drag to change", "音量（ドラッグで変更）",
                                  "음량 (끌어서 조절)")))
    close = control("BgmClose", [0, -400], CONTROL_SIZE, "BgmManager.CloseBgmWindow",
                    text=CLOSE)
    switches = [("MusicOn", "BgmManager.BgmPlay", Text("on", "オン", "켜기")),
                ("MusicOff", "BgmManager.BgmStop", Text("off", "オフ", "끄기"))]
    room.layers.append(window_object("BgmWindow", [-4500, 0], Text("Music", "音楽", "음악", 64),
                                     switches, [volume_label, plate, volume, close]))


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
    # Laid out as the title's loading cover: the turning mark above the words.
    room.covers.append(obj("NowLoading", None, CANVAS, [image("room/cover.png")], [
        obj("Text", [0, -100], [900, 120], label(Text("Now loading", "読み込み中", "로딩 중", 56),
                                                 WHITE)),
        # The cover under it takes the taps; the mark is only drawn.
        obj("LoadIcon", [0, 100], [120, 120], [image("screens/icon.png", False),
                                                {"kind": "load_icon"}])]))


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
    "inventory": Group(add_inventory, ["ItemWaku", "IconShowDel", "ItemIcon", "ImageDel",
                                       "FlagPicture"], True),
    "remarks": Group(add_remarks, ["RoomRemark", "RemarkLine"], True, ["views"]),
    "boxes": Group(add_boxes, [b.kind for b in BOXES] + ["TextLocalizer"], True),
    "pump": Group(add_pump, ["Ponpu", "PhysicsWorld", "RigidBody", "BoxCollider",
                             "CircleCollider"], True),
    "trees": Group(add_trees, [k for k, _, _ in TREES], True),
    "windows": Group(add_windows, ["MovesWindow", "HintBoard", "TextLocalizer"], True),
    "music": Group(add_music, ["BgmManager", "Slider", "TextLocalizer"], True),
    "dialog": Group(add_dialog, ["Daiarogu", "TextLocalizer"], True),
    "loading": Group(add_loading, ["nowload", "load_icon", "TextLocalizer"], True),
    "ads": Group(add_ads, ["AdsHeader", "AdsFooter", "AdsBG", "AdsVideo"], True),
}
GROUP_ORDER = list(GROUPS)
DEFAULT_GROUPS = {g for g, group in GROUPS.items() if group.default}
REQUIRED = {"services", "views"}


def build(groups):
    room = Room(groups)
    for name in GROUP_ORDER:
        if room.on(name):
            GROUPS[name].build(room)
    add_toolbar(room)
    return room.scene()


# ---- files -------------------------------------------------------------------------------------
def used_pictures(scene):
    pictures = set()

    def walk(o):
        for c in o.get("components", []):
            for key, value in c.items():
                if key in ("picture", "boxPicture"):
                    pictures.update(value if isinstance(value, list) else [value])
        for child in o.get("children", []):
            walk(child)

    for o in scene["objects"]:
        walk(o)
    return pictures


def missing_item_pictures(scene):
    """The item set's pictures that the scene names and the content does not hold yet."""
    return sorted(name for name in used_pictures(scene) if name.startswith(art.ITEMS_DIR + "/")
                  and not os.path.exists(os.path.join(ROOT, "content", "pictures", name)))


def use_stand_ins(scene, missing):
    """Points the scene at plain stand-ins for the item pictures still to come."""
    missing = set(missing)

    def swap(value):
        if isinstance(value, list):
            return [swap(v) for v in value]
        return art.stand_in_name(value) if value in missing else value

    def walk(o):
        for c in o.get("components", []):
            for key in ("picture", "boxPicture"):
                if key in c:
                    c[key] = swap(c[key])
        for child in o.get("children", []):
            walk(child)

    for o in scene["objects"]:
        walk(o)


def rgb(colour):
    return [int(colour[i:i + 2], 16) for i in (0, 2, 4)]


def drawn_pictures(scene):
    """Every picture this tool draws for the scene, with its SVG source."""
    missing = missing_item_pictures(scene)
    use_stand_ins(scene, missing)
    return art.room_pictures() + art.stand_ins(missing)


def write_picture(content, pic):
    png_path = os.path.join(content, "pictures", pic.name)
    os.makedirs(os.path.dirname(png_path), exist_ok=True)
    if pic.source:
        svg_path = os.path.join(ROOT, "art", pic.source)
        os.makedirs(os.path.dirname(svg_path), exist_ok=True)
    else:
        svg_path = png_path[:-4] + ".svg.tmp"
    with open(svg_path, "w", encoding="utf-8") as f:
        f.write(pic.svg)
    for name, size in art.pngs_of(pic):
        art.rasterise(svg_path, os.path.join(content, "pictures", name), size)
    if not pic.source:
        os.remove(svg_path)


def write_plain(content, name, colour):
    path = os.path.join(content, "pictures", name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(png(16, 16, rgb(colour)))


def write_pictures(content, pictures, jobs):
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        list(pool.map(lambda pic: write_picture(content, pic), pictures))
    for name, colour in art.UI_PICTURES.items():
        write_plain(content, name, colour)
    # Pictures of an earlier version of the room that the scene no longer names.
    keep = {name for p in pictures for name, _ in art.pngs_of(p)} | set(art.UI_PICTURES)
    for folder, _, files in os.walk(os.path.join(content, "pictures", "room")):
        for f in files:
            rel = os.path.relpath(os.path.join(folder, f), os.path.join(content, "pictures"))
            if rel not in keep:
                os.remove(os.path.join(folder, f))


def picture_faults(content, pic, scratch):
    """(name, why) of each PNG of the picture, or of its source, that is not what it draws."""
    svg_path = os.path.join(scratch, pic.name.replace("/", "_") + ".svg")
    with open(svg_path, "w", encoding="utf-8") as f:
        f.write(pic.svg)
    faults = []
    for name, size in art.pngs_of(pic):
        committed = os.path.join(content, "pictures", name)
        if not os.path.exists(committed):
            faults.append((name, "missing"))
            continue
        fresh = os.path.join(scratch, name.replace("/", "_"))
        art.rasterise(svg_path, fresh, size)
        if art.pixels(fresh) != art.pixels(committed):
            faults.append((name, "drawn differently"))
    if pic.source:
        source = os.path.join(ROOT, "art", pic.source)
        if not os.path.exists(source) or open(source, encoding="utf-8").read() != pic.svg:
            faults.append((pic.name, "its source art/%s is not what the tool writes" % pic.source))
    return faults


def check_pictures(content, pictures, jobs):
    with tempfile.TemporaryDirectory() as scratch:
        with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
            bad = [f for faults in pool.map(lambda pic: picture_faults(content, pic, scratch),
                                            pictures) for f in faults]
    for name, why in bad:
        print("content/pictures/%s: %s; run tools/make_room1.py again" % (name, why),
              file=sys.stderr)
    return not bad


SCRIPTS = os.path.join(ROOT, "tests", "scripts")


def playthroughs(scene):
    """The two click-only playthroughs, as (path, text) pairs."""
    out = []
    def other(name):
        with open(os.path.join(ROOT, "content", "scenes", name + ".json"), encoding="utf-8") as f:
            return json.load(f)

    for name, (script, expected) in walkthrough.scripts(scene, slot_pos, BAR_Y, BADGE_POS[0],
                                                        other).items():
        out.append((os.path.join(SCRIPTS, name + ".script"), script))
        out.append((os.path.join(SCRIPTS, name + ".expected"), expected))
    return out


def differs(path, text):
    if not os.path.exists(path):
        return True
    with open(path, encoding="utf-8") as f:
        return f.read() != text


def scene_text(scene):
    return json.dumps(scene, indent=1, ensure_ascii=False) + "\n"


def parse_groups(text):
    names = [g for g in (text or "").split(",") if g]
    unknown = [g for g in names if g not in GROUPS]
    if unknown:
        raise SystemExit("unknown group(s): %s (groups: %s)" % (", ".join(unknown),
                                                              ", ".join(GROUP_ORDER)))
    return set(names)


def tools_missing():
    return [t for t in ("rsvg-convert", "pngquant", "pngtopam") if not shutil.which(t)]


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--with", dest="add", default="",
                        help="groups to write besides the defaults")
    parser.add_argument("--without", dest="drop", default="", help="default groups to leave out")
    parser.add_argument("--content", default=os.path.join(ROOT, "content"))
    parser.add_argument("--check", action="store_true",
                        help="exit 1 if the scene or a picture is not what this script writes")
    parser.add_argument("--scene-only", action="store_true", help="write the scene file only")
    parser.add_argument("--list", action="store_true", help="list the groups and their kinds")
    parser.add_argument("--jobs", type=int, default=4)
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
    pictures = drawn_pictures(scene)
    text = scene_text(scene)
    path = os.path.join(args.content, "scenes", "room1.json")
    needs_tools = not args.scene_only
    if needs_tools and tools_missing():
        raise SystemExit("missing %s: run tools/room/install.sh" % ", ".join(tools_missing()))
    # The playthroughs follow the full room only.
    files = [(path, text)] + (playthroughs(scene) if groups == DEFAULT_GROUPS else [])
    if args.check:
        stale = [f for f, t in files if differs(f, t)]
        for f in stale:
            print("%s is not what tools/make_room1.py writes; run it again" % f, file=sys.stderr)
        return 0 if check_pictures(args.content, pictures, args.jobs) and not stale else 1
    if not args.scene_only:
        write_pictures(args.content, pictures, args.jobs)
    for f, t in files:
        os.makedirs(os.path.dirname(f), exist_ok=True)
        with open(f, "w", encoding="utf-8") as out:
            out.write(t)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
