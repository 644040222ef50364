"""The parts the room views are drawn from: walls, furniture, doors, locks, plants, arrows.

Each part takes the box it fills (x, y, w, h in picture units, y down) and returns SVG
fragments, so that one piece of furniture looks the same in its hub and in its zooms.
"""
import math

from roomkit.svg import (BRASS, CREAM, FLOOR, GLASS, GOLD, INK, LEAF, LEAF_LIGHT, NIGHT, OUTLINE, PAPER,
                 RED, GREEN_LAMP, SHADOW, SILVER, SOIL, STEEL, STEEL_DARK, WALL, WALL_LIGHT, WATER,
                 WOOD, WOOD_LIGHT, centred_glyphs, circle, ellipse, group, line, path, poly,
                 polyline, rect)

W, H = 1080, 1160
HORIZON = 760  # where the floor meets the wall in a hub

# ---- rooms ----------------------------------------------------------------------------------


def room(wall=WALL, floor=FLOOR, horizon=HORIZON, stripes=True, rug="#7A3E4E"):
    out = [rect(0, 0, W, H, wall, None)]
    if stripes:
        out += [rect(x, 0, 40, horizon, WALL_LIGHT, None) for x in range(60, W, 180)]
    out += [rect(0, horizon, W, H - horizon, floor, None)]
    # floorboards running towards the viewer, and a rug
    out += [line(540 + (x - 540) * 0.55, horizon, x, H, SHADOW, 4) for x in range(-400, 1500, 160)]
    if rug:
        out += [ellipse(540, horizon + 230, 400, 110, rug, OUTLINE, 6),
                ellipse(540, horizon + 230, 330, 80, None, GOLD, 5)]
    out.append(rect(-10, horizon - 24, W + 20, 30, WOOD, OUTLINE))
    return out


def backdrop(colour=WALL, pattern=WALL_LIGHT):
    """The plain wall behind a zoomed object."""
    out = [rect(0, 0, W, H, colour, None)]
    out += [circle(x, y, 10, pattern, None) for x in range(90, W, 180) for y in range(90, H, 180)]
    return out


def night_sky(x, y, w, h, stars=12, seed=3):
    out = [rect(x, y, w, h, NIGHT, OUTLINE)]
    for i in range(stars):
        sx = x + 20 + (i * 97 + seed * 31) % max(1, int(w - 40))
        sy = y + 20 + (i * 53 + seed * 17) % max(1, int(h - 40))
        out.append(star(sx, sy, 8, CREAM, None))
    return out


def star(cx, cy, r, fill=GOLD, stroke=OUTLINE, width=4):
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.45
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return poly(pts, fill, stroke, width)


def moon(cx, cy, r, fill=CREAM):
    # The inner arc's radius is over half its chord: a smaller one is stretched to the outer
    # arc's and the crescent comes out empty.
    return path("M%g %g A%g %g 0 1 0 %g %g A%g %g 0 0 1 %g %g Z" % (
        cx + r * 0.3, cy - r, r, r, cx + r * 0.3, cy + r, r * 1.25, r * 1.25, cx + r * 0.3,
        cy - r), fill, OUTLINE, 4)


# ---- arrows: the same three everywhere -----------------------------------------------------
ARROW_LEFT = (14, 500, 140, 170)
ARROW_RIGHT = (926, 500, 140, 170)
ARROW_BACK = (430, 1000, 220, 150)


def arrow(box, direction):
    x, y, w, h = box
    cx, cy = x + w / 2, y + h / 2
    out = [rect(x + 8, y + 8, w - 16, h - 16, GOLD, OUTLINE, 6, r=30)]
    if direction == "left":
        out.append(poly([(cx + 25, cy - 45), (cx - 35, cy), (cx + 25, cy + 45)], INK, None))
    elif direction == "right":
        out.append(poly([(cx - 25, cy - 45), (cx + 35, cy), (cx - 25, cy + 45)], INK, None))
    else:
        out.append(poly([(cx - 50, cy - 25), (cx + 50, cy - 25), (cx, cy + 35)], INK, None))
    return out


# ---- doors, windows and locks ---------------------------------------------------------------


def door(x, y, w, h, colour=WOOD, knob=True, panels=True):
    out = [rect(x - 12, y - 12, w + 24, h + 12, WOOD_LIGHT), rect(x, y, w, h, colour)]
    if panels:
        out += [rect(x + w * 0.15, y + h * 0.08, w * 0.7, h * 0.35, WOOD_LIGHT, OUTLINE, 4),
                rect(x + w * 0.15, y + h * 0.52, w * 0.7, h * 0.4, WOOD_LIGHT, OUTLINE, 4)]
    if knob:
        out.append(circle(x + w * 0.85, y + h * 0.52, max(8, w * 0.05), GOLD))
    return out


def glass_door(x, y, w, h):
    out = [rect(x - 12, y - 12, w + 24, h + 12, STEEL_DARK), rect(x, y, w, h, NIGHT)]
    out.append(rect(x, y, w, h, GLASS, OUTLINE, 6, opacity=0.6))
    out += [line(x + w / 2, y, x + w / 2, y + h, STEEL_DARK, 8),
            line(x, y + h / 3, x + w, y + h / 3, STEEL_DARK, 8)]
    out += leaves(x + w * 0.25, y + h * 0.75, w * 0.3, 3)
    out.append(circle(x + w * 0.88, y + h * 0.55, max(8, w * 0.04), SILVER))
    return out


def doorway(x, y, w, h, inside=SHADOW):
    return [path("M%g %g L%g %g A%g %g 0 0 1 %g %g L%g %g Z" % (
        x, y + h, x, y + w / 2, w / 2, w / 2, x + w, y + w / 2, x + w, y + h), inside),
        path("M%g %g L%g %g A%g %g 0 0 1 %g %g L%g %g" % (
            x - 14, y + h, x - 14, y + w / 2, w / 2 + 14, w / 2 + 14, x + w + 14, y + w / 2,
            x + w + 14, y + h), None, WOOD_LIGHT, 16)]


# Where a window's stars sit, as parts of its width and height: the same in every window,
# so that a hub's window and its close-up show one sky.
WINDOW_STARS = [(0.15, 0.2), (0.6, 0.12), (0.35, 0.38), (0.9, 0.45), (0.2, 0.7), (0.7, 0.62)]


def window(x, y, w, h, rain=False, moon_at=None):
    out = [rect(x, y, w, h, NIGHT, OUTLINE)]
    out += [star(x + w * fx, y + h * fy, max(6, min(w, h) * 0.025), CREAM, None)
            for fx, fy in WINDOW_STARS]
    if moon_at:
        out.append(moon(x + w * moon_at[0], y + h * moon_at[1], min(w, h) * 0.12))
    if rain:
        out += [line(x + 20 + i * 37 % w, y + 15 + (i * 61) % (h - 60),
                     x + 10 + i * 37 % w, y + 55 + (i * 61) % (h - 60), GLASS, 4)
                for i in range(24)]
    out += [rect(x, y, w, h, GLASS, OUTLINE, 10, opacity=0.25),
            line(x + w / 2, y, x + w / 2, y + h, WOOD, 12), line(x, y + h / 2, x + w, y + h / 2,
                                                                   WOOD, 12),
            rect(x - 20, y + h, w + 40, 26, WOOD_LIGHT)]
    return out


def curtain(x, y, w, h, colour="#8E3B46"):
    folds = [(x + w * i / 4) for i in range(5)]
    out = [path("M%g %g L%g %g Q%g %g %g %g L%g %g Z" % (
        x, y, x + w, y, x + w * 0.6, y + h * 0.6, x + w * 0.75, y + h, x, y + h), colour)]
    out += [line(f, y + 10, f - 10, y + h - 20, "#6E2A36", 6) for f in folds[1:3]]
    out.append(rect(x - 10, y - 20, w + 30, 20, BRASS))
    out.append(path("M%g %g q30 10 20 40" % (x + w * 0.55, y + h * 0.62), None, GOLD, 8))
    return out


def plate(x, y, w, h, colour=BRASS, screws_at_ends=False):
    """A lock's handle plate with its screws; a plate that carries letters has them at its ends,
    where they cannot be read as part of the letters."""
    if screws_at_ends:
        screws = [(x + 22, y + h / 2), (x + w - 22, y + h / 2)]
    else:
        screws = [(x + w / 2, y + 22), (x + w / 2, y + h - 22)]
    return [rect(x, y, w, h, colour, OUTLINE, 6, r=18)] + [circle(cx, cy, 7, SHADOW, None)
                                                          for cx, cy in screws]


def keyhole(cx, cy, s, colour=SHADOW, ring=None):
    out = []
    if ring:
        out.append(circle(cx, cy, s * 1.3, ring))
    out += [circle(cx, cy - s * 0.3, s * 0.45, colour, None),
            poly([(cx - s * 0.25, cy - s * 0.2), (cx + s * 0.25, cy - s * 0.2),
                  (cx + s * 0.4, cy + s * 0.8), (cx - s * 0.4, cy + s * 0.8)], colour, None)]
    return out


def star_keyhole(cx, cy, s):
    return [star(cx, cy, s * 1.3, GOLD), star(cx, cy, s * 0.5, SHADOW, None)]


def lock_zoom(kind):
    """The close look at a keyhole in its handle plate: brass, silver or gold-star."""
    ring = {"brass": BRASS, "silver": SILVER, "star": GOLD}[kind]
    out = backdrop(WOOD, WOOD_LIGHT)
    out += plate(340, 180, 400, 700, ring)
    out.append(rect(370, 640, 340, 80, WOOD_LIGHT, OUTLINE, 6, r=30))  # the handle
    if kind == "star":
        out += star_keyhole(540, 420, 70)
    else:
        out += keyhole(540, 420, 80, SHADOW, WOOD_LIGHT if kind == "brass" else STEEL)
    return out


# ---- furniture --------------------------------------------------------------------------------


def table(x, y, w, h, drawer=False):
    out = [rect(x + 20, y + 30, 24, h - 30, WOOD), rect(x + w - 44, y + 30, 24, h - 30, WOOD),
           rect(x, y, w, 36, WOOD_LIGHT)]
    if drawer:
        out += [rect(x + 40, y + 36, w - 80, 70, WOOD), circle(x + w / 2, y + 71, 12, GOLD)]
    return out


def cabinet(x, y, w, h, doors=2, colour=WOOD, knob=GOLD):
    out = [rect(x, y, w, h, colour)]
    dw = w / doors
    for i in range(doors):
        out.append(rect(x + i * dw + 12, y + 12, dw - 24, h - 24, WOOD_LIGHT, OUTLINE, 4))
        out.append(circle(x + i * dw + (dw - 40 if i == 0 and doors > 1 else 40), y + h / 2, 10,
                          knob))
    return out


def open_box(x, y, w, h, colour=WOOD, inside=SHADOW):
    """An open box or cupboard seen from the front: its dark inside and the door swung out."""
    return [rect(x, y, w, h, colour), rect(x + 20, y + 20, w - 40, h - 40, inside),
            poly([(x + w, y), (x + w + w * 0.3, y - 30), (x + w + w * 0.3, y + h + 30),
                  (x + w, y + h)], WOOD_LIGHT)]


def shelf_books(x, y, w, h, gap_at=None, seed=1):
    out = [rect(x, y, w, h, WOOD)]
    rows = 3
    rh = h / rows
    colours = ["#7E3B3B", "#3B5E7E", "#5E7E3B", "#7E6A3B", "#4E3B7E", "#3B7E6E"]
    for r in range(rows):
        top = y + r * rh + 14
        bx = x + 18
        i = 0
        while bx < x + w - 40:
            bw = 26 + ((i * 7 + r * 5 + seed) % 4) * 8
            if gap_at == (r, i):
                out.append(rect(bx, top + 10, 70, rh - 30, SHADOW, OUTLINE, 4))
                bx += 76
            else:
                bh = rh - 30 - ((i * 3 + r) % 3) * 10
                out.append(rect(bx, top + (rh - 20 - bh), bw, bh, colours[(i + r + seed) % 6],
                                OUTLINE, 4))
                bx += bw + 4
            i += 1
        out.append(rect(x, y + (r + 1) * rh - 10, w, 16, WOOD_LIGHT, OUTLINE, 4))
    return out


def trolley(x, y, w, h):
    return [rect(x, y, w, 24, STEEL), rect(x, y + h * 0.6, w, 20, STEEL),
            line(x + 15, y, x + 15, y + h, STEEL_DARK, 10),
            line(x + w - 15, y, x + w - 15, y + h, STEEL_DARK, 10),
            circle(x + 20, y + h + 10, 16, INK), circle(x + w - 20, y + h + 10, 16, INK)]


def painting(x, y, w, h, askew=0, hinge=False):
    cx, cy = x + w / 2, y + h / 2
    art = [rect(x, y, w, h, GOLD), rect(x + 20, y + 20, w - 40, h - 40, NIGHT),
           rect(x + 20, y + h * 0.75, w - 40, h * 0.25 - 20, "#2E3E2A", None),
           rect(cx - w * 0.04, y + h * 0.45, w * 0.08, h * 0.32, WOOD),
           circle(cx, y + h * 0.42, min(w, h) * 0.22, LEAF),
           star(x + w * 0.3, y + h * 0.17, min(w, h) * 0.07, GOLD, None),
           star(x + w * 0.7, y + h * 0.17, min(w, h) * 0.07, GOLD, None)]
    out = ['<g transform="rotate(%g %g %g)">' % (askew, cx, cy)] + art + ["</g>"]
    if hinge:
        out += [rect(x - 20, y + 30, 24, 60, STEEL), rect(x - 20, y + h - 90, 24, 60, STEEL)]
    return out


def tv(x, y, w, h, snow=False):
    out = [rect(x, y, w, h, INK, OUTLINE, 6, r=14),
           rect(x + 24, y + 24, w - 48, h - 48, "#44505A" if not snow else "#8A949E")]
    if snow:
        out += [rect(x + 30 + (i * 83) % (w - 80), y + 30 + (i * 47) % (h - 80), 14, 6, CREAM,
                     None) for i in range(60)]
    out += [line(x + w * 0.35, y, x + w * 0.25, y - 60, STEEL, 6),
            line(x + w * 0.65, y, x + w * 0.75, y - 60, STEEL, 6)]
    return out


def robot(x, y, s, hatch_open=False, battery=False):
    """A small toy robot, s wide; its battery hatch on the chest."""
    out = [rect(x + s * 0.2, y, s * 0.6, s * 0.45, STEEL, OUTLINE, 6, r=12),
           circle(x + s * 0.38, y + s * 0.2, s * 0.06, GREEN_LAMP),
           circle(x + s * 0.62, y + s * 0.2, s * 0.06, GREEN_LAMP),
           line(x + s * 0.5, y, x + s * 0.5, y - s * 0.15, STEEL_DARK, 6),
           circle(x + s * 0.5, y - s * 0.17, s * 0.04, RED),
           rect(x + s * 0.1, y + s * 0.5, s * 0.8, s * 0.7, STEEL, OUTLINE, 6, r=12),
           rect(x + s * 0.15, y + s * 1.2, s * 0.25, s * 0.25, STEEL_DARK),
           rect(x + s * 0.6, y + s * 1.2, s * 0.25, s * 0.25, STEEL_DARK)]
    if hatch_open:
        out += [rect(x + s * 0.28, y + s * 0.62, s * 0.44, s * 0.44, SHADOW),
                poly([(x + s * 0.28, y + s * 0.62), (x + s * 0.05, y + s * 0.55),
                      (x + s * 0.05, y + s * 1.13), (x + s * 0.28, y + s * 1.06)], STEEL)]
        if battery:
            out += battery_cell(x + s * 0.36, y + s * 0.68, s * 0.28, s * 0.13)
    else:
        out.append(rect(x + s * 0.28, y + s * 0.62, s * 0.44, s * 0.44, STEEL_DARK, OUTLINE, 4))
    return out


def battery_cell(x, y, w, h, big=False):
    out = [rect(x, y, w, h, "#2E6E3E" if not big else "#3E4E7E", OUTLINE, 4, r=6),
           rect(x + w, y + h * 0.3, w * 0.07, h * 0.4, STEEL, OUTLINE, 3),
           rect(x, y, w * 0.3, h, GOLD, OUTLINE, 4, r=6)]
    label = "6 V" if big else "AA"
    out += centred_glyphs(label, x + w * 0.62, y + h / 2, h * 0.5, CREAM, max(3, h * 0.08))
    return out


def vase(x, y, w, h, water=False, cork_top=False, handle=False):
    """A tall glass vase; the cork lies at the bottom when dry and floats at the neck when full."""
    neck = w * 0.3
    body = "M%g %g L%g %g Q%g %g %g %g Q%g %g %g %g L%g %g Z" % (
        x + w / 2 - neck / 2, y, x + w / 2 - neck / 2, y + h * 0.25, x - 20, y + h * 0.45,
        x + w * 0.2, y + h, x + w * 0.8 + 20 - 40, y + h + 0, x + w + 20, y + h * 0.45,
        x + w / 2 + neck / 2, y + h * 0.25)
    body = "M%g %g L%g %g C%g %g %g %g %g %g L%g %g C%g %g %g %g %g %g L%g %g Z" % (
        x + w / 2 - neck / 2, y, x + w / 2 - neck / 2, y + h * 0.22,
        x - w * 0.05, y + h * 0.35, x, y + h * 0.85, x + w * 0.2, y + h,
        x + w * 0.8, y + h, x + w, y + h * 0.85, x + w * 1.05, y + h * 0.35,
        x + w / 2 + neck / 2, y + h * 0.22, x + w / 2 + neck / 2, y)
    out = [path(body, "#3E6E8E")]
    if water:
        out.append(path(body, WATER, None, 0, opacity=0.7))  # the vase's own shape, brim-full
    cork_y = y - h * 0.03 if cork_top else y + h * 0.86
    out.append(rect(x + w / 2 - neck * 0.4, cork_y, neck * 0.8, h * 0.09, "#C89A5E", OUTLINE, 4,
                    r=6))
    if handle:  # the screwdriver stuck in the cork
        out.append(rect(x + w / 2 - 4, cork_y - h * 0.12, 8, h * 0.12, STEEL, OUTLINE, 2))
        out.append(rect(x + w / 2 - 10, cork_y - h * 0.2, 20, h * 0.09, RED, OUTLINE, 3, r=4))
    out.append(path(body, GLASS, OUTLINE, 6, opacity=0.3))
    return out


def mug(x, y, s, colour="#F4F1EA", motif=None, steam=False):
    out = [path("M%g %g q%g %g 0 %g" % (x + s, y + s * 0.25, s * 0.35, s * 0.2, s * 0.5), None,
                OUTLINE, 10),
           rect(x, y, s, s, colour, OUTLINE, 6, r=10)]
    if motif:
        out.append(motif)
    if steam:
        out += [path("M%g %g q-15 -25 0 -50 q15 -25 0 -50" % (x + s * (0.3 + 0.4 * i), y - 10),
                     None, CREAM, 5) for i in range(2)]
    return out


def leaves(cx, bottom, w, n=5, colour=LEAF, light=LEAF_LIGHT):
    out = []
    for i in range(n):
        a = -math.pi / 2 + (i - (n - 1) / 2) * 0.45
        tipx, tipy = cx + w * math.cos(a), bottom + w * 1.3 * math.sin(a)
        midx, midy = cx + w * 0.5 * math.cos(a - 0.4), bottom + w * 0.65 * math.sin(a - 0.4)
        out.append(path("M%g %g Q%g %g %g %g Q%g %g %g %g Z" % (
            cx, bottom, midx - 30, midy, tipx, tipy, midx + 30, midy + 10, cx, bottom),
            light if i % 2 else colour, OUTLINE, 4))
    return out


def pot(x, y, w, h, plant=True, tall=False, colour="#B8643E"):
    out = []
    if plant:
        out += leaves(x + w / 2, y + 10, w * (0.9 if tall else 0.6), 5 if tall else 4)
    out += [poly([(x, y), (x + w, y), (x + w * 0.85, y + h), (x + w * 0.15, y + h)], colour),
            rect(x - 8, y - 6, w + 16, h * 0.22, colour)]
    return out


def orb(cx, cy, r, golden=False, glow=True):
    out = []
    if glow:
        out.append(circle(cx, cy, r * 1.6, "#FFF3B0", None, opacity=0.35))
    out.append(circle(cx, cy, r, GOLD if golden else "#CFF3FF"))
    out.append(circle(cx - r * 0.35, cy - r * 0.35, r * 0.22, CREAM, None))
    if golden:
        out.append(line(cx - r, cy, cx + r, cy, OUTLINE, 4))
    return out


def key(x, y, s, colour=BRASS, star_head=False):
    out = [rect(x + s * 0.35, y + s * 0.12, s * 0.6, s * 0.1, colour, OUTLINE, 4),
           rect(x + s * 0.8, y + s * 0.22, s * 0.08, s * 0.12, colour, OUTLINE, 3),
           rect(x + s * 0.65, y + s * 0.22, s * 0.08, s * 0.1, colour, OUTLINE, 3)]
    if star_head:
        out.append(star(x + s * 0.18, y + s * 0.17, s * 0.2, colour))
    else:
        out.append(circle(x + s * 0.18, y + s * 0.17, s * 0.16, colour))
        out.append(circle(x + s * 0.18, y + s * 0.17, s * 0.06, SHADOW, None))
    return out


def paper(x, y, w, h, colour=PAPER, lines=0):
    out = [rect(x, y, w, h, colour, OUTLINE, 6, r=6)]
    out += [line(x + 40, y + 60 + i * (h - 100) / max(1, lines), x + w - 40,
                 y + 60 + i * (h - 100) / max(1, lines), "#C9B890", 3) for i in range(lines)]
    return out


def book_open(x, y, w, h):
    """A diary held open at one page, its binding at the left and a ribbon marker."""
    return [rect(x - 16, y - 12, w + 32, h + 24, "#6E2A36", OUTLINE, 6, r=10),
            rect(x, y, w, h, PAPER, OUTLINE, 4),
            *[circle(x + 4, y + 40 + i * (h - 80) / 9, 10, STEEL, OUTLINE, 3) for i in range(10)],
            rect(x + w - 90, y - 12, 30, 110, "#C8423A", OUTLINE, 3)]


def lamp_dot(cx, cy, r, on):
    return [circle(cx, cy, r, GREEN_LAMP if on else RED)]


def crate(x, y, w, h):
    return [rect(x, y, w, h, WOOD), line(x, y, x + w, y + h, WOOD_LIGHT, 10),
            line(x + w, y, x, y + h, WOOD_LIGHT, 10), rect(x, y, w, h, None)]


def boiler(x, y, w, h):
    return [rect(x, y, w, h, "#7A4A3A", OUTLINE, 6, r=40), circle(x + w / 2, y + h * 0.4, w * 0.2,
                                                                   STEEL),
            line(x + w / 2, y + h * 0.4, x + w / 2 + w * 0.12, y + h * 0.32, RED, 6),
            rect(x + w * 0.3, y + h * 0.7, w * 0.4, h * 0.15, SHADOW),
            rect(x + w * 0.42, y - 200, w * 0.16, 200, STEEL_DARK)]


def stairs(x, y, w, h, up=True, steps=6):
    out = [rect(x, y, w, h, SHADOW)]
    for i in range(steps):
        sy = y + h - (i + 1) * h / steps
        sx = x + i * w / (steps * 2.5)
        out.append(rect(sx, sy, w - 2 * i * w / (steps * 2.5), h / steps, WOOD if i % 2 else
                        WOOD_LIGHT, OUTLINE, 4))
    return out


def oven(x, y, w, h):
    return [rect(x, y, w, h, STEEL, OUTLINE, 6, r=10),
            rect(x + 30, y + 110, w - 60, h - 150, INK, OUTLINE, 6, r=10),
            rect(x + 60, y + 140, w - 120, h - 220, "#5A3E3E", OUTLINE, 4),
            *[circle(x + 60 + i * (w - 120) / 3, y + 55, 20, STEEL_DARK) for i in range(4)]]


def fridge(x, y, w, h, opened=False):
    if opened:
        return [rect(x, y, w, h, CREAM), rect(x + 20, y + 20, w - 40, h - 40, "#DCE8EE"),
                *[rect(x + 20, y + 20 + i * (h - 40) / 4, w - 40, 10, SILVER, OUTLINE, 3)
                  for i in range(1, 4)],
                poly([(x + w, y), (x + w + 120, y - 30), (x + w + 120, y + h + 30), (x + w, y + h)],
                     CREAM)]
    return [rect(x, y, w, h, CREAM, OUTLINE, 6, r=16), line(x, y + h * 0.35, x + w, y + h * 0.35),
            rect(x + w - 50, y + 60, 18, 100, STEEL), rect(x + w - 50, y + h * 0.45, 18, 160, STEEL)]


def sink(x, y, w, h, running=False):
    out = [rect(x, y + 60, w, h - 60, STEEL, OUTLINE, 6), rect(x + 30, y + 60, w - 60, 60, STEEL_DARK),
           path("M%g %g l0 -80 l90 0 l0 40" % (x + w / 2 - 45, y + 60), None, SILVER, 22),
           path("M%g %g l0 -80 l90 0 l0 40" % (x + w / 2 - 45, y + 60), None, OUTLINE, 4),
           circle(x + w / 2 - 45, y - 30, 16, RED), circle(x + w / 2 + 90, y - 30, 16, WATER)]
    if running:
        out.append(rect(x + w / 2 + 36, y, 16, 80, WATER, None, 0, opacity=0.8))
    # the scrubbing brush by the sink
    out += [rect(x + w - 130, y + 20, 90, 34, WOOD_LIGHT, OUTLINE, 4, r=8),
            *[line(x + w - 120 + i * 14, y + 54, x + w - 120 + i * 14, y + 68, CREAM, 4)
              for i in range(6)]]
    return out


def tree(cx, ground, s, buds=None, roots=True):
    """The great tree; `buds` gives the colour of the seven dots in its canopy."""
    out = [poly([(cx - s * 0.12, ground), (cx - s * 0.07, ground - s * 0.9),
                 (cx + s * 0.07, ground - s * 0.9), (cx + s * 0.12, ground)], WOOD)]
    if roots:
        out += [path("M%g %g q%g %g %g %g" % (cx + d * s * 0.1, ground - 10, d * s * 0.15, 10,
                                             d * s * 0.35, s * 0.06), None, WOOD, 22)
                for d in (-1, 1)]
    for dx, dy, r in [(0, -1.15, 0.45), (-0.35, -0.95, 0.3), (0.35, -0.95, 0.3)]:
        out.append(circle(cx + dx * s, ground + dy * s, r * s, LEAF))
    out.append(circle(cx + 0.1 * s, ground - 1.25 * s, 0.2 * s, LEAF_LIGHT, None))
    if buds:
        for i, (bx, by) in enumerate(canopy_spots(cx, ground, s)):
            out.append(circle(bx, by, s * 0.045, buds))
    return out


def canopy_spots(cx, ground, s):
    return [(cx + s * dx, ground - s * dy) for dx, dy in
            [(-0.45, 0.95), (-0.25, 1.3), (0, 1.45), (0.25, 1.3), (0.45, 0.95), (-0.12, 1.0),
             (0.15, 1.05)]]


def blossom(cx, cy, r, petals="#FFFFFF", centre=GOLD):
    out = [circle(cx + r * 0.6 * math.cos(a), cy + r * 0.6 * math.sin(a), r * 0.5, petals,
                  OUTLINE, 3) for a in [i * math.pi * 2 / 5 for i in range(5)]]
    out.append(circle(cx, cy, r * 0.35, centre, OUTLINE, 3))
    return out


def star_panel(x, y, w, h, star1="dark", star2="dark", door1=False, door2=False, glow=False):
    """The atrium's star panel: two star buttons over two small doors."""
    out = []
    if glow:
        out.append(rect(x - 30, y - 30, w + 60, h + 60, "#FFF3B0", None, 0, r=40, opacity=0.4))
    out.append(rect(x, y, w, h, "#3A3450", OUTLINE, 6, r=24))
    out += night_sky(x + 30, y + 30, w - 60, h * 0.45, 8, 5)
    for i, (state, opened) in enumerate([(star1, door1), (star2, door2)]):
        sx = x + w * (0.28 + 0.44 * i)
        out += star_button(sx, y + h * 0.27, w * 0.13, {"dark": False, "glowing": True}[state])
        dx, dy, dw, dh = sx - w * 0.15, y + h * 0.58, w * 0.3, h * 0.32
        out.append(rect(dx, dy, dw, dh, SHADOW if opened else WOOD, OUTLINE, 6, r=8))
        if not opened:
            out.append(circle(dx + dw / 2, dy + dh / 2, 10, GOLD))
            out += centred_glyphs(str(i + 1), dx + dw / 2, dy + 30, 30, GOLD, 5)
    return out


def barrel(x, y, w, h, lid=True, water_level=None):
    out = [rect(x, y, w, h, WOOD, OUTLINE, 6, r=30)]
    out += [rect(x - 6, y + h * f, w + 12, 20, STEEL_DARK) for f in (0.15, 0.5, 0.82)]
    if lid:
        out.append(ellipse(x + w / 2, y, w / 2 + 10, 30, WOOD_LIGHT))
        out.append(rect(x + w / 2 - 40, y - 40, 80, 26, STEEL, OUTLINE, 4, r=8))  # lid handle
    else:
        out.append(ellipse(x + w / 2, y, w / 2 + 10, 30, SHADOW))
        if water_level is not None:
            out.append(ellipse(x + w / 2, y + water_level, w / 2 - 10, 20, WATER))
    return out


def icicles(x, y, w, n=7):
    return [poly([(x + i * w / n, y), (x + i * w / n + w / n * 0.6, y),
                  (x + i * w / n + w / n * 0.3, y + 40 + (i % 3) * 18)], "#DDF4FA", OUTLINE, 3)
            for i in range(n)]


def thermometer(x, y):
    return [rect(x, y, 40, 220, CREAM, OUTLINE, 5, r=20), circle(x + 20, y + 220, 28, RED),
            rect(x + 14, y + 150, 12, 70, RED, None), *[line(x + 6, y + 30 + i * 25, x + 18,
                                                            y + 30 + i * 25, INK, 3)
                                                       for i in range(5)]]


def machine(x, y, w, h, lamp_on=False, lever=None):
    """The basement warmer: two glass tubes under a dome, a battery box and a lever socket."""
    out = [rect(x, y + h * 0.35, w, h * 0.65, STEEL, OUTLINE, 6, r=20),
           path("M%g %g A%g %g 0 0 1 %g %g Z" % (x + w * 0.15, y + h * 0.35, w * 0.35, h * 0.3,
                                                 x + w * 0.85, y + h * 0.35), GLASS, OUTLINE, 6,
                opacity=0.6)]
    for i in range(2):
        tx = x + w * (0.3 + 0.3 * i)
        out.append(rect(tx - w * 0.05, y + h * 0.12, w * 0.1, h * 0.25, GLASS, OUTLINE, 5,
                        opacity=0.6))
    out += [rect(x + w * 0.08, y + h * 0.55, w * 0.3, h * 0.3, STEEL_DARK, OUTLINE, 5, r=10),
            circle(x + w * 0.82, y + h * 0.5, w * 0.04, GREEN_LAMP if lamp_on else RED)]
    if lever == "socket":
        out.append(circle(x + w * 0.7, y + h * 0.72, w * 0.06, SHADOW))
    elif lever == "lever":
        out += [circle(x + w * 0.7, y + h * 0.72, w * 0.06, STEEL_DARK),
                line(x + w * 0.7, y + h * 0.72, x + w * 0.82, y + h * 0.55, RED, 18)]
    return out


def arch(x, y, w, h):
    return doorway(x, y, w, h, "#2A3A2E") + leaves(x + w / 2, y + h, w * 0.25, 3)


def workbench(x, y, w, h):
    return [rect(x, y, w, 40, WOOD_LIGHT), rect(x + 20, y + 40, 30, h - 40, WOOD),
            rect(x + w - 50, y + 40, 30, h - 40, WOOD), rect(x + 60, y + h * 0.6, w - 120, 20,
                                                             WOOD),
            rect(x + 40, y - 60, 90, 60, STEEL_DARK, OUTLINE, 4), line(x + w - 200, y - 10,
                                                                      x + w - 90, y - 50, STEEL,
                                                                      10)]


def bench(x, y, w, h):
    return [rect(x, y, w, 40, WOOD_LIGHT), rect(x + 30, y + 40, 30, h - 40, WOOD),
            rect(x + w - 60, y + 40, 30, h - 40, WOOD), rect(x, y - 90, w, 30, WOOD)]


def dial(cx, cy, r, colour=BRASS):
    return [circle(cx, cy, r, colour), circle(cx, cy, r * 0.7, STEEL_DARK),
            line(cx, cy, cx, cy - r * 0.6, CREAM, 6)]


def box_on_counter(x, y, w, h, colour, buttons, marks=None):
    out = [rect(x, y, w, h, colour, OUTLINE, 6, r=12)]
    bw = (w - 40) / buttons
    for i in range(buttons):
        out.append(rect(x + 20 + i * bw + 4, y + h * 0.45, bw - 8, h * 0.35,
                        (marks[i] if marks else CREAM), OUTLINE, 3, r=4))
    return out


def counter(x, y, w, h):
    return [rect(x, y, w, h, WOOD), rect(x - 10, y - 24, w + 20, 30, "#C9C0B0"),
            *[rect(x + 20 + i * (w - 40) / 3, y + 30, (w - 40) / 3 - 16, h - 60, WOOD_LIGHT,
                   OUTLINE, 4) for i in range(3)]]


def tiles(x, y, w, h, colour="#CFE0E0"):
    out = [rect(x, y, w, h, colour, OUTLINE, 4)]
    out += [line(x + i * 60, y, x + i * 60, y + h, "#A8BFC0", 3) for i in range(1, int(w / 60) + 1)]
    out += [line(x, y + i * 60, x + w, y + i * 60, "#A8BFC0", 3) for i in range(1, int(h / 60) + 1)]
    return out


def timer(x, y, w, h, lit=False, digits=None, open_compartment=False):
    out = [rect(x, y, w, h, CREAM, OUTLINE, 6, r=30),
           rect(x + w * 0.1, y + h * 0.15, w * 0.8, h * 0.4, "#23302A" if lit else INK, OUTLINE,
                5, r=10)]
    if lit and digits:
        # Smaller than the display, so that the strokes keep clear of its edges.
        out += centred_glyphs(digits, x + w / 2, y + h * 0.35, w * 0.64 / len(digits),
                              GREEN_LAMP, max(4, h * 0.028))
    if open_compartment:
        out += [rect(x + w * 0.3, y + h * 0.63, w * 0.4, h * 0.28, SHADOW, OUTLINE, 5),
                *centred_glyphs("AA", x + w / 2, y + h * 0.77, h * 0.08, STEEL, 4)]
    else:
        out.append(rect(x + w * 0.3, y + h * 0.63, w * 0.4, h * 0.28, "#DDD2BA", OUTLINE, 4))
    return out


def tube(x, y, w, h):
    return [rect(x, y, w, h, GLASS, OUTLINE, 6, r=w / 2, opacity=0.45)]


SWITCH_MARK = 100  # from the switch's centre to its tube numbers


def switch_marks(cx, cy):
    """The tube numbers the valve switch points at: 1 up to its left, 2 up to its right (the
    switch stands beside tube 2, so an arrow along the panel could not tell the tubes apart)."""
    d = SWITCH_MARK * math.sqrt(0.5)
    return (centred_glyphs("1", cx - d, cy - d, 40, INK, 6)
            + centred_glyphs("2", cx + d, cy - d, 40, INK, 6))


def switch_lever(cx, cy, towards):
    """The valve switch's knob, its pointer at the number of tube 1 or tube 2. The pointer stays
    inside the knob, so that one knob drawn over the other hides it."""
    ux, uy = (-1 if towards == 1 else 1) * math.sqrt(0.5), -math.sqrt(0.5)
    vx, vy = -uy, ux

    def at(u, v):
        return (cx + u * ux + v * vx, cy + u * uy + v * vy)

    # An arrow, shaft and head: a lone triangle reads as pointing along its base.
    return [circle(cx, cy, 64, STEEL_DARK),
            poly([at(-30, -8), at(28, -8), at(28, -22), at(58, 0), at(28, 22), at(28, 8),
                  at(-30, 8)], GOLD, OUTLINE, 4)]


def motif(name, cx, cy, r, colour="#FFFFFF", width=8):
    """The sign of a colour, the same on the hot mugs and on the colour box's buttons."""
    import art_shapes
    return [art_shapes.motif_svg(art_shapes.MOTIFS.index(name), cx, cy, r, colour)]


# ---- states a place shows once it has changed (pictures that follow flags) -----------------


def cabinet_open(x, y, w, h, doors=2, colour=WOOD):
    """A cabinet with its doors swung open to both sides, its dark inside showing; it fills the
    closed cabinet's box so that it can lie over it."""
    out = [rect(x, y, w, h, colour), rect(x + 14, y + 14, w - 28, h - 28, SHADOW, None),
           rect(x + 14, y + h * 0.55, w - 28, 8, WOOD_LIGHT, None)]
    swing = min(w * 0.12, 60)
    if doors > 1:
        out.append(poly([(x, y + 8), (x - swing, y - 10), (x - swing, y + h + 10), (x, y + h - 8)],
                        WOOD_LIGHT, OUTLINE, 4))
    out.append(poly([(x + w, y + 8), (x + w + swing, y - 10), (x + w + swing, y + h + 10),
                     (x + w, y + h - 8)], WOOD_LIGHT, OUTLINE, 4))
    return out


def drawer_out(x, y, w, h, knob=GOLD):
    """A drawer pulled out of its table: its dark inside above its front, lower than when shut."""
    return [poly([(x + 20, y - 6), (x + w - 20, y - 6), (x + w, y + 24), (x, y + 24)], SHADOW,
                 OUTLINE, 4),
            rect(x - 10, y + 24, w + 20, h, WOOD, OUTLINE, 4), circle(x + w / 2, y + 24 + h / 2,
                                                                     14, knob)]


def box_opened_on_counter(x, y, w, h, colour):
    """A counter box with its lid thrown back: the lid stands up behind, the inside is dark."""
    return [poly([(x + 10, y), (x + w - 10, y), (x + w - 30, y - h * 0.7), (x + 30, y - h * 0.7)],
                 colour, OUTLINE, 6),
            rect(x, y, w, h, colour, OUTLINE, 6, r=12),
            rect(x + 16, y + 10, w - 32, h * 0.35, SHADOW, None)]


def key_in_lock(cx, cy, s, colour=BRASS, star_head=False):
    """A key left turned in its keyhole, seen from the front: its bow stands out of the lock."""
    # Its shadow on the plate, so that a silver key on a silver plate still stands out.
    out = [rect(cx - s * 0.09 + s * 0.06, cy - s * 0.55 + s * 0.04, s * 0.18, s * 0.62, SHADOW,
                None, opacity=0.45),
           circle(cx + s * 0.06, cy - s * 0.81, s * 0.4, SHADOW, None, opacity=0.45),
           rect(cx - s * 0.09, cy - s * 0.55, s * 0.18, s * 0.62, colour, OUTLINE, 4)]
    if star_head:
        out += [star(cx, cy - s * 0.85, s * 0.42, colour, OUTLINE, 4),
                star(cx, cy - s * 0.85, s * 0.15, SHADOW, None)]
    else:
        out += [circle(cx, cy - s * 0.85, s * 0.34, colour, OUTLINE, 4),
                circle(cx, cy - s * 0.85, s * 0.13, SHADOW, None)]
    return out


def door_ajar(x, y, w, h, inside, leaf=WOOD):
    """A door standing open: the room beyond through the frame, the leaf swung in towards it."""
    return [rect(x, y, w, h, inside, None),
            poly([(x, y), (x + w * 0.3, y + h * 0.06), (x + w * 0.3, y + h * 0.94), (x, y + h)],
                 leaf, OUTLINE, 5)]


def greenhouse_beyond(x, y, w, h):
    """What an open door to the greenhouse shows: the night through glass, plants on the floor."""
    return ([rect(x, y, w, h, NIGHT, None)] + [line(x + w * f, y, x + w * f, y + h * 0.7,
                                                    STEEL_DARK, 6) for f in (0.33, 0.66)]
            + leaves(x + w * 0.55, y + h, w * 0.35, 5) + leaves(x + w * 0.85, y + h, w * 0.25, 3))


def star_button(sx, sy, r, awake):
    """A star of the star panel. Asleep: dull, its eyes shut. Awake: bright, with rays and a
    halo, so that the two cannot be taken for one another."""
    if not awake:
        return [star(sx, sy, r, "#4A4A5E", OUTLINE, 6),
                path("M%g %g q%g %g %g 0" % (sx - r * 0.32, sy, r * 0.12, r * 0.12, r * 0.24), None,
                     "#2A2A38", 5),
                path("M%g %g q%g %g %g 0" % (sx + r * 0.08, sy, r * 0.12, r * 0.12, r * 0.24), None,
                     "#2A2A38", 5)]
    rays = [line(sx + r * 1.15 * math.cos(a), sy + r * 1.15 * math.sin(a),
                 sx + r * 1.5 * math.cos(a), sy + r * 1.5 * math.sin(a), "#FFF3B0", 8)
            for a in [i * math.pi / 6 for i in range(12)]]
    return ([circle(sx, sy, r * 1.35, "#FFD84A", None, opacity=0.55)] + rays
            + [star(sx, sy, r, "#FFE680", OUTLINE, 6), circle(sx - r * 0.2, sy - r * 0.2,
                                                              r * 0.12, "#FFFFFF", None)])


def press_cue(sx, sy, r):
    """Around a star that can be pressed now: a bright ring and a finger pointing at it."""
    return [circle(sx, sy, r * 1.65, None, "#FFFFFF", 8),
            circle(sx, sy, r * 1.85, None, "#FFF3B0", 4),
            path("M%g %g l%g %g l%g %g z" % (sx + r * 1.3, sy + r * 1.3, r * 0.5, r * 0.2,
                                             -r * 0.3, r * 0.3), "#FFFFFF", OUTLINE, 4)]


def panel_geometry(x, y, w, h):
    """Where the star panel draws its two stars and its two doors: ((cx, cy, r), door box)."""
    out = []
    for i in range(2):
        sx = x + w * (0.28 + 0.44 * i)
        out.append(((sx, y + h * 0.27, w * 0.13), (sx - w * 0.15, y + h * 0.58, w * 0.3,
                                                     h * 0.32)))
    return out


def panel_door_open(box):
    dx, dy, dw, dh = box
    return [rect(dx, dy, dw, dh, SHADOW, OUTLINE, 6, r=8),
            poly([(dx, dy), (dx - dw * 0.25, dy + dh * 0.08), (dx - dw * 0.25, dy + dh * 0.92),
                  (dx, dy + dh)], WOOD, OUTLINE, 4)]


def dome_lifted(x, y, w, h):
    """The machine's dome of p.machine standing open: the dark mouth under it, the glass swung
    up on its hinge at the right."""
    base = y + h * 0.35
    dome = "M%g %g A%g %g 0 0 1 %g %g Z" % (x + w * 0.15, base, w * 0.35, h * 0.3, x + w * 0.85,
                                            base)
    return [path(dome, SHADOW),
            group([path(dome, GLASS, OUTLINE, 6, opacity=0.6)],
                  "rotate(50 %g %g)" % (x + w * 0.85, base))]
