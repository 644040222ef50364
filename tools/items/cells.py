"""The 36 close-up cells, cell_ITEM{n}_{k}, 1080 x 1160, and the tap areas of their controls.

A cell is one row of CELLS: what is drawn and, for the cells with a control, which drawn part
each control covers. The tap rectangle is taken from the drawing's own spots, so the picture
and the control cannot drift apart.
"""
from art_shapes import GOLD, LEAF, LEAF_LIGHT, LEGEND, OUTLINE, fmt, legend_svg, text_svg
from items import things
from items.clues import HANDLE_CODE
from items.svg import Pen, document, group, map_point, place
import room_strip

WIDTH, HEIGHT = 1080, 1160
BAND = 200  # kept free at the bottom for the close control and the back arrow
AREA_BOTTOM = HEIGHT - BAND
MIN_CONTROL = 140  # a finger, with room to spare over the 120 a control needs at least
CELL_OUTLINE = 9

BACKDROP = "#3A2E45"
SPOT = "#4A3B58"
BAND_COLOUR = "#2A2133"
CELLS_PER_ITEM = room_strip.CELLS_PER_ITEM


def backdrop():
    pen = Pen(CELL_OUTLINE)
    return (pen.rect(0, 0, WIDTH, HEIGHT, BACKDROP, stroke=None) +
            pen.circle(540, 470, 440, SPOT, stroke=None) +
            pen.rect(0, AREA_BOTTOM, WIDTH, BAND, BAND_COLOUR, stroke=None))


class Placed:
    """A 256-frame drawing put into the cell: centred on (x, y), scaled and turned."""

    def __init__(self, draw, scale, rotate=0.0, x=540, y=470):
        self.x, self.y, self.scale, self.rotate = x, y, scale, rotate
        self.body, self.spots = draw(Pen(CELL_OUTLINE / scale))

    def svg(self):
        return group(self.body, place(self.x, self.y, self.scale, self.rotate))

    def spot(self, name):
        """The cell rectangle (x, y, w, h) around the drawing's spot `name`."""
        sx, sy, sw, sh = self.spots[name]
        corners = [map_point(px, py, self.x, self.y, self.scale, self.rotate)
                   for px in (sx, sx + sw) for py in (sy, sy + sh)]
        xs, ys = [c[0] for c in corners], [c[1] for c in corners]
        return (min(xs), min(ys), max(xs) - min(xs), max(ys) - min(ys))


def tap_area(rect):
    """A control's rectangle: the drawn part, grown to a finger's size where it is smaller,
    kept inside the cell above the free band; whole units."""
    x, y, w, h = rect
    if w < MIN_CONTROL:
        x, w = x - (MIN_CONTROL - w) / 2, MIN_CONTROL
    if h < MIN_CONTROL:
        y, h = y - (MIN_CONTROL - h) / 2, MIN_CONTROL
    x = min(max(x, 0), WIDTH - w)
    y = min(max(y, 0), AREA_BOTTOM - h)
    x0, y0 = int(round(x)), int(round(y))
    return [x0, y0, int(round(x + w)) - x0, int(round(y + h)) - y0]


def item_cell(draw, scale, rotate=0.0, controls=None, x=540, y=470):
    """A cell that shows one item drawing; controls: {handler: spot name}."""
    def make():
        placed = Placed(draw, scale, rotate, x, y)
        areas = {h: tap_area(placed.spot(s)) for h, s in (controls or {}).items()}
        return backdrop() + placed.svg(), areas
    return make


# ---- cells with a drawing of their own ---------------------------------------------------------
def pouch_cell(with_key):
    """The velvet pouch opened flat; the silver key on it while it has not been taken."""
    def make():
        pen = Pen(CELL_OUTLINE)
        body = backdrop() + things.pouch(pen, 540, 520, 3.6, opened=True)
        areas = {}
        if with_key:
            key = Placed(lambda p: things.key(p, "silver"), 2.7, -18, 540, 500)
            body += key.svg()
            areas["Item1get1qz"] = tap_area(key.spot("whole"))
        return body, areas
    return make


ENGRAVING = (380, 200, 320, 160)


def engraving_lines(pen, rect):
    """Rows of marks too fine to read without the lens."""
    ex, ey, ew, eh = rect
    out = []
    for row in range(5):
        y = ey + 24 + row * 28
        x, k = ex + 20, row
        while x < ex + ew - 34:
            w = 10 + (k * 7) % 22
            out.append(pen.line([(x, y), (x + w, y)], "#7A5418", 4))
            x += w + 9
            k += 3
    return "".join(out)


def open_orb_cell(with_tag):
    """The golden orb opened like a shell: the upper half hinged back, its inner face with the
    fine engraving towards the viewer; the brass tag lying in the lower half while it has not
    been taken."""
    def make():
        pen = Pen(CELL_OUTLINE)
        cx, rim, r = 540, 600, 320
        lid_y = rim - 290
        out = [backdrop(),
               pen.ellipse(cx, lid_y, r, 224, GOLD),
               pen.ellipse(cx, lid_y, r - 30, 196, "#C48E2A"),
               pen.ellipse(cx + 40, lid_y + 30, r - 90, 140, "#B8862A", stroke=None),
               engraving_lines(pen, ENGRAVING),
               pen.rect(cx - 60, rim - 96, 120, 40, "#B8862A", r=8),
               pen.path("M%d %d A%d %d 0 0 0 %d %d Z" % (cx - r, rim, r, r * 0.9, cx + r, rim),
                        GOLD),
               pen.ellipse(cx, rim, r, 70, "#A87A2A"),
               pen.ellipse(cx, rim + 6, r - 30, 52, "#8E6620", stroke=None)]
        areas = {"Item3use1qz": tap_area(ENGRAVING)}
        if with_tag:
            tag = Placed(lambda p: things.brass_tag(p), 1.25, -6, cx, rim - 14)
            out.append(tag.svg())
            areas["Item4get1qz"] = tap_area(tag.spot("whole"))
        out += [pen.path("M%d %d A%d %d 0 0 0 %d %d" % (cx - r, rim, r, r * 0.9, cx + r, rim),
                         "none"),
                pen.path("M%d %d A%d %d 0 0 0 %d %d" % (cx - r + 50, rim + 90, r * 0.9, r * 0.8,
                                                        cx - 150, rim + 250), "none",
                         "#FFF1C0", 14, opacity=0.7)]
        return "".join(out), areas
    return make


LEGEND_ROWS = [3, 4, 3]


def legend_cell():
    """The engraving inside the orb seen through the lit lens: each symbol over its letter."""
    def make():
        pen = Pen(CELL_OUTLINE)
        cx, cy, r = 540, 470, 410
        out = [pen.rect(0, 0, WIDTH, HEIGHT, "#1E1826", stroke=None),
               pen.rect(0, AREA_BOTTOM, WIDTH, BAND, BAND_COLOUR, stroke=None),
               pen.circle(cx, cy, r + 36, "#C9963A"),
               pen.circle(cx, cy, r, "#E4C27A"),
               pen.circle(cx, cy, r * 0.62, "#EDD08E", stroke=None),
               pen.path("M%d %d A%d %d 0 0 1 %d %d" % (cx - r + 60, cy - 150, r - 40, r - 40,
                                                       cx - 120, cy - r + 50), "none", "#FFFFFF",
                        18, opacity=0.55)]
        ink = "#5A3A14"
        k = 0
        for row, count in enumerate(LEGEND_ROWS):
            y = cy - 230 + row * 230
            step = 175
            for col in range(count):
                x = cx + (col - (count - 1) / 2) * step
                name, letter = LEGEND[k]
                out.append(legend_svg(name, x, y - 42, 60, weight=0.08))
                out.append(pen.line([(x - 30, y + 22), (x + 30, y + 22)], ink, 6))
                out.append(text_svg(letter, x, y + 38, 66, ink, weight=11, anchor="middle"))
                k += 1
        return "".join(out), {}
    return make


def herbarium_cell(variant):
    """A pressed plant on a sheet of paper: the cells that no control opens."""
    def make():
        pen = Pen(CELL_OUTLINE)
        turn = (-4, 3, -2, 5, -5, 2, -3, 4, -1)[variant]
        sheet = [pen.rect(250, 130, 580, 720, "#EFE6D2", r=10),
                 pen.rect(470, 110, 140, 50, "#D9CBA8", stroke=None, opacity=0.9)]
        stem_top = 230 + 20 * (variant % 3)
        sheet.append(pen.path("M540 800 C%d 640 %d 420 540 %d" % (520 + 10 * variant,
                                                                  560 - 8 * variant, stem_top),
                              "none", "#5E7A3A", 10))
        leaves = 3 + variant % 3
        for i in range(leaves):
            y = 740 - i * (480 // leaves)
            side = -1 if i % 2 else 1
            sheet.append(legend_svg("leaf", 540 + side * 90, y - 40, 80 - i * 6,
                                    fill=LEAF if i % 2 else LEAF_LIGHT, weight=0.08)
                         if side > 0 else
                         group(legend_svg("leaf", 0, 0, 80 - i * 6, fill=LEAF, weight=0.08),
                               "translate(%d %d) scale(-1 1)" % (540 - 90, y - 40)))
        sheet.append(legend_svg("flower", 540, stem_top - 10, 70, weight=0.07))
        return backdrop() + group("".join(sheet), "rotate(%d 540 480)" % turn), {}
    return make


# ---- the table ---------------------------------------------------------------------------------
S = 3.4  # the usual scale of an item in its close-up
CELLS = {
    "ITEM1_1": item_cell(lambda p: things.key(p, "brass"), 3.8, -20),
    "ITEM1_2": item_cell(lambda p: things.key(p, "silver"), 3.8, -20),
    "ITEM1_3": item_cell(lambda p: things.key(p, "gold"), 3.8, -20),
    "ITEM2_1": item_cell(lambda p: things.watering_can(p, "empty"), S),
    "ITEM2_2": item_cell(lambda p: things.watering_can(p, "rain", wide=True), S,
                         controls={"Item6use1qz": "whole"}),
    "ITEM2_3": item_cell(lambda p: things.watering_can(p, "tonic"), S),
    "ITEM3_1": item_cell(lambda p: things.magnifier(p, "muddy", HANDLE_CODE), 3.8, -6, x=556),
    "ITEM3_2": item_cell(lambda p: things.magnifier(p, "clean", HANDLE_CODE), 3.8, -6, x=556),
    "ITEM3_3": item_cell(lambda p: things.magnifier(p, "lit", HANDLE_CODE), 3.8, -6, x=556,
                         y=540),
    "ITEM4_1": item_cell(lambda p: things.pump_lever(p), 3.6, -25),
    "ITEM4_2": item_cell(lambda p: things.brass_tag(p), 4.0),
    "ITEM4_3": herbarium_cell(0),
    "ITEM5_1": item_cell(lambda p: things.aa_battery(p), 3.6, 12),
    "ITEM5_2": item_cell(lambda p: things.large_battery(p), 3.4),
    "ITEM5_3": herbarium_cell(1),
    "ITEM6_1": item_cell(lambda p: things.flask(p, "hot"), 3.5),
    "ITEM6_2": item_cell(lambda p: things.flask(p, "tonic"), 3.5),
    "ITEM6_3": herbarium_cell(2),
    "ITEM7_1": item_cell(lambda p: things.jar(p, False), 3.5),
    "ITEM7_2": item_cell(lambda p: things.jar(p, True), 3.5),
    "ITEM7_3": herbarium_cell(3),
    "ITEM8_1": item_cell(lambda p: things.screwdriver(p), 3.8, -30),
    "ITEM8_2": herbarium_cell(4),
    "ITEM8_3": herbarium_cell(5),
    "ITEM9_1": item_cell(lambda p: things.wooden_box(p, False), 3.6,
                         controls={"Item8use1qz": "whole"}),
    "ITEM9_2": item_cell(lambda p: things.wooden_box(p, True), 3.3, y=480,
                         controls={"Idou1qz": "pouch"}),
    "ITEM9_3": pouch_cell(with_key=True),
    "ITEM9_4": pouch_cell(with_key=False),
    "ITEM9_5": herbarium_cell(6),
    "ITEM10_1": item_cell(lambda p: things.glass_orb(p), 3.4),
    "ITEM10_2": item_cell(lambda p: things.golden_orb(p), 3.6, controls={"Idou25qz": "latch"}),
    "ITEM10_3": open_orb_cell(with_tag=True),
    "ITEM10_4": open_orb_cell(with_tag=False),
    "ITEM10_5": legend_cell(),
    "ITEM10_6": herbarium_cell(7),
    "ITEM10_7": herbarium_cell(8),
}


def cell_names():
    return ["ITEM%d_%d" % (n, k) for n, count in enumerate(CELLS_PER_ITEM, 1)
            for k in range(1, count + 1)]


def cell_files():
    """({file name: SVG text}, {cell: {"controls": {handler: [x, y, w, h]}}})."""
    files, table = {}, {}
    for name in cell_names():
        body, areas = CELLS[name]()
        files["cell_%s.svg" % name] = document(WIDTH, HEIGHT, body)
        table[name] = {"controls": areas}
    return files, table
