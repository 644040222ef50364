"""The ten items, each drawn in a 256 x 256 frame (y down) in every variant.

Each drawing function takes a Pen (which fixes the outline width for the scale it is shown at)
and returns (svg, spots): spots names the parts a close-up makes tappable, as rectangles
(x, y, w, h) in the same frame, so that the cells' tap areas follow the drawing.
"""
import math

from art_shapes import CLEAR_GLASS, GLASS, GOLD, LEAF, LEAF_LIGHT, OUTLINE, WOOD, WOOD_LIGHT, fmt, legend_svg, \
    text_svg
from items.svg import group

BRASS = ("#C9963A", "#A87A2A", "#EBC874")
SILVER = ("#B8C2CC", "#8E9AA6", "#EEF2F5")
GOLDEN = (GOLD, "#C48E2A", "#FFE7A0")
STEEL = "#A7B1BA"
STEEL_DARK = "#7D8791"
RED = "#C8402E"
GREEN_CAP = "#4F9A3C"
WATER = "#4A90C8"
TONIC = "#8EE05A"
GLOW = "#FFF2A8"
VELVET, VELVET_DARK = "#6A2E7A", "#4E2060"
MUD, MUD_DARK, MUD_WET = "#54422C", "#33271A", "#9A8566"  # darker and greyer than the wood
CAN, CAN_DARK, CAN_LIGHT = "#6F9A8E", "#557C71", "#9CC3B6"
BOX_FRONT, BOX_TOP, BOX_SIDE, BOX_INSIDE = WOOD, WOOD_LIGHT, "#6E4630", "#3A2418"


def star_points(cx, cy, outer, inner, n=5, turn=-90):
    pts = []
    for k in range(2 * n):
        a = math.radians(turn + 180.0 * k / n)
        rad = outer if k % 2 == 0 else inner
        pts.append((cx + rad * math.cos(a), cy + rad * math.sin(a)))
    return pts


def sparkle(pen, cx, cy, r, colour="#FFFFFF"):
    """A four-pointed glint."""
    q = r * 0.28
    pts = [(cx, cy - r), (cx + q, cy - q), (cx + r, cy), (cx + q, cy + q), (cx, cy + r),
           (cx - q, cy + q), (cx - r, cy), (cx - q, cy - q)]
    return pen.poly(pts, colour, stroke=None)


def halo(pen, cx, cy, r, colour=GLOW, opacity=0.35):
    """The flat glow behind something that shines: two discs, no gradient."""
    return (pen.circle(cx, cy, r, colour, stroke=None, opacity=opacity * 0.6) +
            pen.circle(cx, cy, r * 0.78, colour, stroke=None, opacity=opacity))


# ---- 1: keys -----------------------------------------------------------------------------------
def key(pen, kind):
    """kind: brass (round bow), silver (three-lobed bow) or gold (star bow with a gem)."""
    body, shade, light = {"brass": BRASS, "silver": SILVER, "gold": GOLDEN}[kind]
    out = []
    if kind == "gold":
        out.append(halo(pen, 80, 128, 80, "#FFE9A0", 0.3))
    # shaft and bit
    out.append(pen.path("M112 116 H226 V140 H214 V176 H198 V158 H186 V176 H170 V140 H112 Z",
                        body))
    out.append(pen.line([(124, 122), (216, 122)], light, pen.ow * 0.7))
    bx, by = 76, 128
    if kind == "brass":
        out.append(pen.circle(bx, by, 48, body))
        out.append(pen.circle(bx, by, 30, shade, stroke=None))
        out.append(pen.circle(bx, by, 18, "none"))
        out.append(pen.path("M%s %s A36 36 0 0 1 %s %s" % (bx - 26, by - 26, bx + 14, by - 36),
                            "none", light, pen.ow * 0.8))
    elif kind == "silver":
        lobes = [(bx - 20, by - 22), (bx - 20, by + 22), (bx + 14, by)]
        for x, y in lobes:
            out.append(pen.circle(x, y, 28, body))
        for x, y in lobes:
            out.append(pen.circle(x, y, 28 - pen.ow / 2, body, stroke=None))
        out.append(pen.circle(bx - 8, by, 13, "none"))
        out.append(pen.circle(bx - 28, by - 28, 7, light, stroke=None))
    else:
        out.append(pen.poly(star_points(bx, by, 62, 30), body))
        out.append(pen.poly(star_points(bx, by, 40, 19), shade, stroke=None))
        out.append(pen.circle(bx, by, 12, "#D8423A"))
        out.append(pen.circle(bx - 4, by - 4, 3.5, "#FFFFFF", stroke=None))
    out.append(pen.rect(112, 112, 12, 32, shade, r=3))
    return "".join(out), {"whole": (24, 64, 208, 120)}


# ---- 2: watering can ---------------------------------------------------------------------------
def watering_can(pen, state, wide=False):
    """state: empty, rain or tonic. wide: the filler opening drawn large (the close-up)."""
    out = []
    if state == "tonic":
        out.append(halo(pen, 128, 140, 124, "#D8FFB0", 0.35))
    # spout behind the body
    out.append(pen.poly([(176, 170), (228, 84), (240, 92), (186, 192)], CAN_DARK))
    out.append(pen.ellipse(236, 84, 16, 10, CAN_LIGHT))
    for dx in (-6, 0, 6):
        out.append(pen.circle(236 + dx, 84 + dx * 0.1, 1.8, OUTLINE, stroke=None))
    # handle over the top
    out.append(pen.tube("M66 126 C52 40 160 34 170 112", CAN_DARK, 14))
    # body
    out.append(pen.path("M58 112 H190 L198 214 Q198 226 186 226 H62 Q50 226 50 214 Z", CAN))
    out.append(pen.rect(56, 150, 138, 16, CAN_DARK, stroke=None))
    out.append(pen.line([(64, 122), (58, 208)], CAN_LIGHT, pen.ow * 0.9))
    # the filler opening on the top
    rx, ry = (44, 16) if wide else (32, 10)
    ox, oy = 126, 112
    out.append(pen.ellipse(ox, oy, rx + 6, ry + 4, CAN_DARK))
    inside = {"empty": "#2B2320", "rain": WATER, "tonic": TONIC}[state]
    out.append(pen.ellipse(ox, oy, rx, ry, inside))
    if state != "empty":
        out.append(pen.path("M%s %s q10 -5 20 0 t20 0" % (ox - 22, oy), "none", "#FFFFFF",
                            pen.ow * 0.6, opacity=0.7))
    if state == "rain":
        for x, y in ((224, 114), (242, 130), (220, 146)):
            out.append(drop(pen, x, y, 11, WATER))
        out.append(drop(pen, 124, 196, 22, "#8FC4E8"))
    elif state == "tonic":
        for x, y, r in ((32, 60, 12), (216, 40, 10), (104, 70, 8), (30, 170, 9)):
            out.append(sparkle(pen, x, y, r, "#F4FFD0"))
        out.append(drop(pen, 236, 116, 10, TONIC))
        out.append(legend_svg("leaf", 124, 190, 20, fill=LEAF_LIGHT, weight=0.16))
    # The whole can, spout and handle too: the tonic goes in wherever the can is tapped.
    return "".join(out), {"opening": (ox - rx - 8, oy - ry - 8, 2 * rx + 16, 2 * ry + 16),
                          "whole": (44, 40, 206, 192)}


def drop(pen, x, y, r, colour):
    d = ("M%s %s C%s %s %s %s %s %s A%s %s 0 1 1 %s %s C%s %s %s %s %s %s Z" % (
        fmt(x), fmt(y - r * 1.5), fmt(x + r * 0.3), fmt(y - r), fmt(x + r), fmt(y - r * 0.3),
        fmt(x + r), fmt(y), fmt(r), fmt(r), fmt(x - r), fmt(y), fmt(x - r), fmt(y - r * 0.3),
        fmt(x - r * 0.3), fmt(y - r), fmt(x), fmt(y - r * 1.5)))
    return pen.path(d, colour, width=pen.ow * 0.7)


# ---- 3: magnifier ------------------------------------------------------------------------------
# Drawn level, lens on the left; icons turn it. The handle is long enough to carry the code.
LENS = (56, 128, 46)
HANDLE = (116, 113, 136, 30)  # x, y, length, height


def magnifier(pen, state, code=None):
    """state: muddy, clean or lit. code: the engraving on the handle, drawn at full size (the
    close-up), else a few fine lines stand for it."""
    cx, cy, r = LENS
    hx, hy, hl, hh = HANDLE
    out = []
    # handle and ferrule
    wood = hx + 12  # where the ferrule ends
    out.append(pen.rect(hx, hy, hl, hh, WOOD, r=hh / 2))
    out.append(pen.line([(wood + 6, hy + 5), (hx + hl - 12, hy + 5)], WOOD_LIGHT, pen.ow * 0.6))
    out.append(pen.rect(cx + r - 4, hy - 2, wood - (cx + r) + 4, hh + 4, BRASS[0], r=4))
    # lens
    glass = "#6E6250" if state == "muddy" else GLASS
    out.append(pen.circle(cx, cy, r + 9, BRASS[0]))
    out.append(pen.circle(cx, cy, r, glass, opacity=None))
    out.append(pen.circle(cx, cy, r - pen.ow / 2, glass, stroke=None, opacity=0.6))
    if state != "muddy":
        out.append(pen.path("M%s %s A%s %s 0 0 1 %s %s" % (
            fmt(cx - r * 0.65), fmt(cy - r * 0.1), fmt(r * 0.66), fmt(r * 0.66),
            fmt(cx - r * 0.05), fmt(cy - r * 0.66)), "none", "#FFFFFF", pen.ow * 1.1,
            opacity=0.85))
    # engraving on the handle
    spot = (wood, hy, hx + hl - wood, hh)
    if code:
        height = hh * 0.46
        out.append(text_svg(code, (wood + hx + hl) / 2 - 2, hy + (hh - height) / 2 + 1, height,
                            "#3A2214", weight=height * 0.17, anchor="middle"))
    else:
        for k in range(5):
            x = wood + 14 + k * 18
            out.append(pen.line([(x, hy + 12), (x + 9, hy + 12)], "#5E3A24", pen.ow * 0.45))
            out.append(pen.line([(x, hy + 20), (x + 6, hy + 20)], "#5E3A24", pen.ow * 0.45))
    if state == "muddy":
        out.append(mud(pen, cx, cy, r, hx, hy))
    if state == "lit":
        out.append(clip_lamp(pen, cx, cy, r + 8, LAMP_ANGLE))
    return "".join(out), {"handle": spot}


def mud(pen, cx, cy, r, hx, hy):
    """Caked mud over the rim, lens and handle, dripping and spattered around: it has to read
    as dirt to be washed off, not as a brown glass."""
    out = []
    # the drips hang from the lens, the spatter lies around it
    for x, top, length in ((cx - 22, cy + r, 30), (cx + 4, cy + r + 6, 20), (cx + 28, cy + r - 6, 24)):
        out.append(drip(pen, x, top, length))
    for x, y, dot in ((cx - r - 16, cy - 22, 5), (cx - r - 10, cy + 30, 4), (cx + 8, cy - r - 18, 5),
                      (cx + r + 14, cy + r + 4, 4), (hx + 40, hy - 12, 4), (hx + 84, hy + 44, 5)):
        out.append(pen.circle(x, y, dot, MUD, stroke=MUD_DARK, width=pen.ow * 0.4))
    for bx, by, br in ((cx - 16, cy - 12, 26), (cx + 22, cy + 16, 22), (cx - 8, cy + 30, 18),
                       (cx + 26, cy - 24, 16), (cx - r, cy + 4, 14), (cx + r - 6, cy - r + 10, 12),
                       (hx + 30, hy + 16, 16), (hx + 64, hy + 12, 14), (hx + 92, hy + 20, 15),
                       (hx + 46, hy + 24, 11), (hx + 116, hy + 14, 13)):
        out.append(blob(pen, bx, by, br))
        # a wet glint on each lump
        out.append(pen.ellipse(bx - br * 0.3, by - br * 0.35, br * 0.32, br * 0.16, MUD_WET,
                               stroke=None, opacity=0.9))
    return "".join(out)


def drip(pen, x, top, length):
    """A drop of mud running down from `top`."""
    w = 6
    d = "M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % (
        fmt(x - w), fmt(top), fmt(x - w), fmt(top + length * 0.6), fmt(x - w * 1.6),
        fmt(top + length), fmt(x), fmt(top + length), fmt(x + w * 1.6), fmt(top + length),
        fmt(x + w), fmt(top + length * 0.6), fmt(x + w), fmt(top))
    return pen.path(d, MUD, stroke=MUD_DARK, width=pen.ow * 0.5)


def blob(pen, x, y, r):
    """A splash of mud."""
    d = ("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % (
        fmt(x - r), fmt(y), fmt(x - r), fmt(y - r * 1.1), fmt(x + r * 0.6), fmt(y - r * 1.2),
        fmt(x + r), fmt(y - r * 0.2), fmt(x + r * 1.3), fmt(y + r * 0.6), fmt(x + r * 0.2),
        fmt(y + r), fmt(x - r * 0.2), fmt(y + r * 0.7), fmt(x - r * 0.6), fmt(y + r * 1.1),
        fmt(x - r * 1.2), fmt(y + r * 0.7), fmt(x - r), fmt(y)))
    return pen.path(d, MUD, stroke=MUD_DARK, width=pen.ow * 0.5)


LAMP_ANGLE = -55  # where the lamp sits on the rim: up once an icon turns the magnifier


def clip_lamp(pen, cx, cy, rim, angle):
    """The LED lamp clipped on the lens rim at `angle`, shining outwards."""
    a = math.radians(angle)
    x, y = cx + rim * math.cos(a), cy + rim * math.sin(a)
    lamp = (pen.poly([(-12, -30), (-46, -88), (46, -88), (12, -30)], "#FFE680", stroke=None,
                     opacity=0.6) +
            halo(pen, 0, -30, 30, GLOW, 0.5) +
            pen.rect(-8, -4, 16, 14, STEEL_DARK, r=2) +
            pen.rect(-22, -26, 44, 28, "#3C3A44", r=6) +
            pen.rect(-14, -36, 28, 12, "#FFF6C8", r=4) +
            sparkle(pen, 30, -48, 12, "#FFFFFF"))
    return group(lamp, "translate(%s %s) rotate(%s)" % (fmt(x), fmt(y), fmt(angle + 90)))


# ---- 4: pump lever and brass tag ---------------------------------------------------------------
def pump_lever(pen):
    out = [pen.rect(58, 118, 150, 20, STEEL, r=6),
           pen.line([(64, 123), (200, 123)], "#E6ECF0", pen.ow * 0.6),
           pen.rect(196, 108, 48, 40, RED, r=14),
           pen.line([(210, 116), (210, 140)], "#9E2E20", pen.ow * 0.6),
           pen.line([(226, 116), (226, 140)], "#9E2E20", pen.ow * 0.6),
           pen.rect(16, 100, 56, 56, BRASS[0], r=8),
           pen.rect(32, 116, 24, 24, BRASS[1], r=3),
           pen.circle(44, 128, 5, OUTLINE, stroke=None)]
    return "".join(out), {"whole": (16, 100, 228, 56)}


TAG_SYMBOLS = ["moon", "leaf", "star", "drop"]


def brass_tag(pen, big=False):
    """The tag: hole and cord on the left, four symbols read left to right, an arrow under
    them that gives the reading direction."""
    x, y, w, h = 14, 70, 232, 116
    out = [pen.tube("M30 128 C6 96 6 70 34 54", "#C0392B", 5),
           pen.path("M%s %s H%s Q%s %s %s %s V%s Q%s %s %s %s H%s L%s %s Z" % (
               x + 34, y, x + w - 14, x + w, y, x + w, y + 14, y + h - 14, x + w, y + h,
               x + w - 14, y + h, x + 34, x, y + h / 2), "#D9A441"),
           pen.circle(x + 28, y + h / 2, 9, "#3A2E45"),
           pen.line([(x + 48, y + 10), (x + w - 14, y + 10)], "#F0CF7A", pen.ow * 0.7)]
    r = 19
    for k, name in enumerate(TAG_SYMBOLS):
        out.append(legend_svg(name, x + 74 + k * 46, y + 48, r, fill="#9A6A28", line="#5A3A14",
                              weight=0.12))
    ay = y + h - 22
    out.append(pen.line([(x + 64, ay), (x + 196, ay)], "#5A3A14", pen.ow * 0.7))
    out.append(pen.poly([(x + 200, ay), (x + 186, ay - 8), (x + 186, ay + 8)], "#5A3A14",
                        stroke="#5A3A14", width=pen.ow * 0.5))
    return "".join(out), {"whole": (x, y, w, h)}


# ---- 5: batteries ------------------------------------------------------------------------------
def aa_battery(pen, marked=True):
    out = [pen.rect(116, 26, 24, 16, STEEL, r=3),
           pen.rect(96, 38, 64, 190, "#2F2C2A", r=10),
           pen.path("M96 48 Q96 38 106 38 H150 Q160 38 160 48 V96 H96 Z", "#D88A3A"),
           pen.line([(106, 50), (106, 214)], "#FFFFFF", pen.ow * 0.7, opacity=0.35),
           text_svg("+", 128, 52, 30, OUTLINE, anchor="middle", weight=5)]
    if marked:
        out.append(text_svg("AA", 128, 120, 34, "#F4F1EA", anchor="middle", weight=5.5))
        out.append(text_svg("1.5V", 128, 170, 22, "#F4F1EA", anchor="middle", weight=3.6))
    return "".join(out), {"whole": (96, 26, 64, 202)}


def large_battery(pen):
    out = []
    for x in (88, 168):
        out.append(pen.line([(x - 10, 90), (x + 10, 80), (x - 10, 70), (x + 10, 60),
                             (x - 10, 50), (x + 10, 40)], STEEL, pen.ow * 1.0))
    out += [pen.rect(40, 86, 176, 140, "#3C6FD0", r=12),
            pen.rect(40, 86, 176, 34, "#F2D04A", r=10),
            pen.line([(52, 134), (52, 212)], "#FFFFFF", pen.ow * 0.7, opacity=0.35),
            text_svg("6V", 128, 140, 62, "#F4F1EA", anchor="middle", weight=10),
            text_svg("+", 82, 92, 22, OUTLINE, anchor="middle", weight=4),
            text_svg("-", 172, 92, 22, OUTLINE, anchor="middle", weight=4)]
    return "".join(out), {"whole": (40, 40, 176, 186)}


# ---- 6: flask ----------------------------------------------------------------------------------
def flask(pen, contents):
    """contents: hot (red cap, steam, a teacup on the label) or tonic (green cap, glowing,
    a leaf on the label)."""
    out = []
    if contents == "tonic":
        out.append(halo(pen, 128, 140, 118, "#D8FFB0", 0.4))
    else:
        for x in (104, 128, 152):
            out.append(pen.path("M%s 36 c-12 -10 12 -16 0 -26" % x, "none", "#F4F1EA",
                                pen.ow * 1.1, opacity=0.9))
    cap = RED if contents == "hot" else GREEN_CAP
    out += [pen.rect(84, 76, 88, 152, STEEL, r=22),
            pen.rect(96, 84, 14, 134, "#D6DDE3", stroke=None, r=7),
            pen.rect(78, 44, 100, 40, cap, r=10),
            pen.line([(90, 54), (166, 54)], "#FFFFFF", pen.ow * 0.6, opacity=0.4),
            pen.rect(96, 124, 64, 64, "#F4F1EA", r=8)]
    if contents == "hot":
        out.append(pen.path("M108 146 H140 V160 Q140 176 124 176 Q108 176 108 160 Z", "#FFFFFF",
                            width=pen.ow * 0.6))
        out.append(pen.path("M140 150 Q152 152 146 164 Q142 168 138 166", "none",
                            width=pen.ow * 0.6))
        out.append(pen.path("M118 140 q-4 -6 0 -10 M128 140 q-4 -6 0 -10", "none",
                            width=pen.ow * 0.5))
    else:
        out.append(legend_svg("leaf", 128, 156, 22, fill=LEAF_LIGHT, weight=0.13))
        for x, y, r in ((48, 70, 12), (210, 96, 10), (206, 204, 9), (52, 190, 8)):
            out.append(sparkle(pen, x, y, r, "#F4FFD0"))
    return "".join(out), {"whole": (78, 44, 100, 184)}


# ---- 7: jar ------------------------------------------------------------------------------------
def jar(pen, water):
    # Only the water is blue: an empty jar is clear glass, or players take it for a full one.
    glass, opacity = (GLASS, 0.6) if water else (CLEAR_GLASS, 0.3)
    out = [pen.rect(64, 84, 128, 144, glass, r=26, opacity=opacity),
           pen.rect(64, 84, 128, 144, "none", r=26)]
    if water:
        out.append(pen.path("M66 128 q16 -8 31 0 t31 0 t31 0 t31 0 V202 Q192 226 168 226 H88 "
                            "Q64 226 64 202 Z", WATER, width=pen.ow * 0.6, opacity=0.85))
        out.append(pen.path("M78 146 q10 -4 20 0", "none", "#FFFFFF", pen.ow * 0.6,
                            opacity=0.7))
    out += [pen.line([(82, 104), (82, 200)], "#FFFFFF", pen.ow * 0.9, opacity=0.8),
            pen.line([(96, 104), (96, 130)], "#FFFFFF", pen.ow * 0.6, opacity=0.6),
            pen.rect(74, 64, 108, 26, glass, r=6, opacity=opacity + 0.1),
            pen.rect(70, 36, 116, 32, STEEL, r=8)]
    for x in (88, 108, 128, 148, 168):
        out.append(pen.line([(x, 42), (x, 62)], STEEL_DARK, pen.ow * 0.5))
    if not water:
        out += [pen.line([(174, 112), (174, 150)], "#FFFFFF", pen.ow * 0.6, opacity=0.7),
                pen.path("M86 214 Q128 222 170 214", "none", "#FFFFFF", pen.ow * 0.5,
                         opacity=0.6)]
    return "".join(out), {"whole": (64, 36, 128, 192)}


# ---- 8: screwdriver ----------------------------------------------------------------------------
def screwdriver(pen):
    out = [pen.rect(128, 120, 90, 16, STEEL, r=4),
           pen.poly([(214, 120), (240, 124), (240, 132), (214, 136)], STEEL_DARK),
           pen.rect(112, 114, 22, 28, "#D6DDE3", r=3),
           pen.rect(20, 104, 98, 48, RED, r=20)]
    for x in (40, 60, 80, 100):
        out.append(pen.line([(x, 114), (x, 142)], "#9E2E20", pen.ow * 0.7))
    out.append(pen.line([(34, 111), (104, 111)], "#E57A6A", pen.ow * 0.6))
    return "".join(out), {"whole": (20, 104, 220, 48)}


# ---- 9: wooden box -----------------------------------------------------------------------------
# Seen from above the front: the front face, the lid going back and up, the right side.
BACK = (22, -44)


def wooden_box(pen, opened):
    """opened: False = lid held by four screws; True = lid up, velvet pouch inside."""
    x0, x1, y0, y1 = 28, 206, 128, 222
    dx, dy = BACK
    out = []
    top = [(x0, y0), (x1, y0), (x1 + dx, y0 + dy), (x0 + dx, y0 + dy)]
    side = [(x1, y0), (x1 + dx, y0 + dy), (x1 + dx, y1 + dy), (x1, y1)]
    spots = {}
    if not opened:
        out.append(pen.poly(top, BOX_TOP))
        out.append(pen.poly(side, BOX_SIDE))
        out.append(pen.rect(x0, y0, x1 - x0, y1 - y0, BOX_FRONT))
        out.append(pen.line([(x0 + 12, y0 + 24), (x1 - 12, y0 + 24)], "#6E4630", pen.ow * 0.5))
        out.append(pen.line([(x0 + 12, y0 + 58), (x1 - 12, y0 + 58)], "#6E4630", pen.ow * 0.5))
        corners = [(x0 + 16, y0 - 8), (x1 - 8, y0 - 8), (x1 + dx - 18, y0 + dy + 9),
                   (x0 + dx + 14, y0 + dy + 9)]
        for sx, sy in corners:
            out.append(screw(pen, sx, sy, 10))
        spots["screws"] = (x0 - 4, y0 + dy - 6, x1 + dx - x0 + 8, -dy + 12)
        spots["lid"] = spots["screws"]
        # The whole box: the screwdriver is tried on it wherever it is tapped, not just its lid.
        spots["whole"] = (x0 - 4, y0 + dy - 6, x1 + dx - x0 + 8, y1 - y0 - dy + 12)
    else:
        # lid standing up behind the box, inner face showing
        out.append(pen.poly([(x0 + dx, y0 + dy), (x1 + dx, y0 + dy), (x1 + dx + 6, y0 + dy - 70),
                             (x0 + dx + 6, y0 + dy - 70)], "#7E5236"))
        for sx, sy in ((x0 + dx + 20, y0 + dy - 56), (x1 + dx - 12, y0 + dy - 56)):
            out.append(pen.circle(sx, sy, 5, BOX_INSIDE, stroke=None))
        out.append(pen.poly(top, BOX_INSIDE))
        out.append(pouch(pen, (x0 + x1 + dx) / 2, y0 + dy / 2 - 4, 0.9))
        out.append(pen.poly(side, BOX_SIDE))
        out.append(pen.rect(x0, y0, x1 - x0, y1 - y0, BOX_FRONT))
        out.append(pen.line([(x0 + 12, y0 + 24), (x1 - 12, y0 + 24)], "#6E4630", pen.ow * 0.5))
        out.append(pen.line([(x0 + 12, y0 + 58), (x1 - 12, y0 + 58)], "#6E4630", pen.ow * 0.5))
        for sx, sy, turn in ((36, 240, 20), (62, 246, -30)):
            out.append(loose_screw(pen, sx, sy, turn))
        px, py = (x0 + x1 + dx) / 2, y0 + dy / 2 - 4
        spots["pouch"] = (px - 52, py - 60, 104, 96)
    return "".join(out), spots


def screw(pen, x, y, r):
    return (pen.circle(x, y, r, STEEL) +
            pen.line([(x - r * 0.6, y - r * 0.3), (x + r * 0.6, y + r * 0.3)], OUTLINE,
                     pen.ow * 0.7))


def loose_screw(pen, x, y, turn):
    body = (pen.rect(-3, 0, 6, 16, STEEL_DARK, width=pen.ow * 0.5) +
            pen.rect(-7, -4, 14, 6, STEEL, r=2, width=pen.ow * 0.5))
    return group(body, "translate(%s %s) rotate(%s)" % (fmt(x), fmt(y), fmt(turn)))


def pouch(pen, x, y, s, opened=False):
    """The velvet pouch, tied (centred on x, y) or opened flat."""
    if opened:
        d = ("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % (
            fmt(x - 100 * s), fmt(y), fmt(x - 110 * s), fmt(y - 70 * s), fmt(x + 110 * s),
            fmt(y - 70 * s), fmt(x + 100 * s), fmt(y), fmt(x + 110 * s), fmt(y + 70 * s),
            fmt(x - 110 * s), fmt(y + 70 * s), fmt(x - 100 * s), fmt(y)))
        return (pen.path(d, VELVET) +
                pen.ellipse(x, y, 72 * s, 34 * s, VELVET_DARK, stroke=None) +
                pen.tube("M%s %s q-30 20 -10 40" % (fmt(x - 100 * s), fmt(y)), GOLD, 4 * s))
    d = ("M%s %s Q%s %s %s %s H%s Q%s %s %s %s Q%s %s %s %s Z" % (
        fmt(x - 22 * s), fmt(y - 30 * s), fmt(x - 60 * s), fmt(y + 10 * s), fmt(x - 40 * s),
        fmt(y + 48 * s), fmt(x + 40 * s), fmt(x + 60 * s), fmt(y + 10 * s), fmt(x + 22 * s),
        fmt(y - 30 * s), fmt(x), fmt(y - 22 * s), fmt(x - 22 * s), fmt(y - 30 * s)))
    top = ("M%s %s L%s %s L%s %s L%s %s Z" % (
        fmt(x - 22 * s), fmt(y - 30 * s), fmt(x - 30 * s), fmt(y - 52 * s), fmt(x + 30 * s),
        fmt(y - 52 * s), fmt(x + 22 * s), fmt(y - 30 * s)))
    return (pen.path(top, VELVET_DARK) + pen.path(d, VELVET) +
            pen.tube("M%s %s Q%s %s %s %s" % (fmt(x - 26 * s), fmt(y - 30 * s), fmt(x),
                                              fmt(y - 24 * s), fmt(x + 26 * s),
                                              fmt(y - 30 * s)), GOLD, 4 * s) +
            pen.circle(x + 30 * s, y - 22 * s, 6 * s, GOLD))


# ---- 10: orbs ----------------------------------------------------------------------------------
def glass_orb(pen):
    cx, cy, r = 128, 118, 84
    out = [halo(pen, cx, cy, 126, GLOW, 0.4),
           pen.rect(104, 196, 48, 34, BRASS[0], r=6),
           pen.line([(108, 210), (148, 210)], BRASS[1], pen.ow * 0.6),
           pen.circle(cx, cy, r, "#CFEFF5"),
           pen.circle(cx, cy, 44, "#FFF6C8", stroke=None),
           pen.circle(cx, cy, 24, "#FFFFFF", stroke=None),
           pen.path("M%s %s A%s %s 0 0 1 %s %s" % (cx - 58, cy - 20, 62, 62, cx - 14, cy - 64),
                    "none", "#FFFFFF", pen.ow * 1.2, opacity=0.9)]
    for x, y, rr in ((28, 40, 12), (226, 60, 10), (220, 196, 9)):
        out.append(sparkle(pen, x, y, rr, "#FFFFFF"))
    return "".join(out), {"whole": (cx - r, cy - r, 2 * r, 2 * r)}


ORB = (128, 132, 90)


def golden_orb(pen):
    cx, cy, r = ORB
    out = [pen.circle(cx, cy, r, GOLD)]
    out.append(pen.path("M%s %s A%s %s 0 0 1 %s %s A%s %s 0 0 0 %s %s Z" % (
        fmt(cx + r * 0.34), fmt(cy - r * 0.94), fmt(r), fmt(r), fmt(cx + r * 0.34),
        fmt(cy + r * 0.94), fmt(r * 1.05), fmt(r * 1.05), fmt(cx + r * 0.34),
        fmt(cy - r * 0.94)), "#C48E2A", stroke=None))
    out.append(pen.circle(cx, cy, r, "none"))
    out.append(pen.path("M%s %s Q%s %s %s %s" % (cx - r, cy, cx, cy + 26, cx + r, cy), "none",
                        width=pen.ow * 0.8))
    out.append(pen.path("M%s %s A%s %s 0 0 1 %s %s" % (cx - 62, cy - 22, 64, 64, cx - 22,
                                                        cy - 66), "none", "#FFF1C0",
                        pen.ow * 1.2))
    for x, y in ((cx - 40, cy - 40), (cx + 30, cy - 52), (cx - 8, cy - 70)):
        out.append(pen.poly(star_points(x, y, 8, 3.5), "#FFF1C0", stroke=None))
    # the latch across the seam, at the front
    lx, ly = cx, cy + 13
    out.append(pen.rect(lx - 18, ly - 24, 36, 44, "#B8862A", r=6))
    out.append(pen.circle(lx, ly + 4, 7, OUTLINE, stroke=None))
    return "".join(out), {"latch": (lx - 18, ly - 24, 36, 44), "whole": (cx - r, cy - r, 2 * r, 2 * r)}
