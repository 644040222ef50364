#!/usr/bin/env python3
"""Draws the full-screen pictures of the splash, consent, title and ending screens.

Writes the SVG sources to art/screens/ and rasterises them with rsvg-convert into
content/pictures/screens/ at the canvas size (1080 x 1920), colours reduced with pngquant.
The style is the room's: flat shapes, dark outlines, the night-time botanist's house.
The middle of each picture is kept calm, because the screens' words and buttons lie there.

  tools/make_screens.py          write the sources and the pictures
  tools/make_screens.py --check  write nothing; exit 1 when a source or picture is out of date

Needs the Debian packages librsvg2-bin and pngquant.
"""
import argparse
import math
import os
import random
import shutil
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
sys.path.insert(0, HERE)

from art_shapes import FLOOR, GLASS, GOLD, NIGHT, OUTLINE, fmt  # noqa: E402
from roomkit import raster  # noqa: E402
from roomkit.png_pixels import picture_fault  # noqa: E402

W, H = 1080, 1920
LINE = 6
WALL, WALL_LIGHT = "#5B4A6B", "#6E5A7E"
WOOD, WOOD_LIGHT = "#8B5A3C", "#A0693F"
LEAF, LEAF_LIGHT, LEAF_DARK = "#4F8A3C", "#7BB661", "#3A6A2E"
GROUND, GROUND_FAR = "#2C3B2E", "#253326"
STAR, MOON = "#F2E3A0", "#F2E3A0"
SKY_LOW = "#262C4E"  # a flat band near the horizon, not a gradient
STONE, STONE_DARK = "#4A3E58", "#3A3047"


def attrs(fill, line=True, extra=""):
    stroke = ' stroke="%s" stroke-width="%d" stroke-linejoin="round"' % (OUTLINE, LINE) if line else ""
    return 'fill="%s"%s%s' % (fill, stroke, extra)


def rect(x, y, w, h, fill, line=True, rx=0):
    return '<rect x="%s" y="%s" width="%s" height="%s" rx="%s" %s/>' % (
        fmt(x), fmt(y), fmt(w), fmt(h), fmt(rx), attrs(fill, line))


def circle(cx, cy, r, fill, line=True, opacity=None):
    extra = ' opacity="%s"' % fmt(opacity) if opacity is not None else ""
    return '<circle cx="%s" cy="%s" r="%s" %s/>' % (fmt(cx), fmt(cy), fmt(r), attrs(fill, line, extra))


def poly(pts, fill, line=True, opacity=None):
    extra = ' opacity="%s"' % fmt(opacity) if opacity is not None else ""
    return '<polygon points="%s" %s/>' % (
        " ".join("%s,%s" % (fmt(x), fmt(y)) for x, y in pts), attrs(fill, line, extra))


def path(d, fill, line=True, opacity=None):
    extra = ' opacity="%s"' % fmt(opacity) if opacity is not None else ""
    return '<path d="%s" %s/>' % (d, attrs(fill, line, extra))


def sky(top_band=NIGHT):
    return [rect(0, 0, W, H, top_band, line=False), rect(0, 1150, W, 770, SKY_LOW, line=False)]


def stars(seed, count, area, keep_clear=None):
    """Small flat stars; keep_clear (x0, y0, x1, y1) leaves the words' band empty."""
    rng = random.Random(seed)
    x0, y0, x1, y1 = area
    out = []
    while len(out) < count:
        x, y = rng.uniform(x0, x1), rng.uniform(y0, y1)
        if keep_clear and keep_clear[0] < x < keep_clear[2] and keep_clear[1] < y < keep_clear[3]:
            continue
        r = rng.choice((2.5, 3, 3.5, 5))
        if r == 5:  # a few bright ones get four points
            out.append(poly([(x, y - 12), (x + 3, y - 3), (x + 12, y), (x + 3, y + 3), (x, y + 12),
                              (x - 3, y + 3), (x - 12, y), (x - 3, y - 3)], STAR, line=False))
        else:
            out.append(circle(x, y, r, STAR, line=False))
    return out


def moon(cx, cy, r, behind=NIGHT):
    return [circle(cx, cy, r * 1.45, MOON, line=False, opacity=0.12),
            circle(cx, cy, r, MOON), circle(cx + r * 0.45, cy - r * 0.25, r * 0.85, behind, line=False)]


def canopy(cx, cy, r, seed):
    """The great tree's crown: overlapping flat leaf clumps, darker behind."""
    rng = random.Random(seed)
    out = []
    for shade, scale in ((LEAF_DARK, 1.0), (LEAF, 0.8), (LEAF_LIGHT, 0.5)):
        for _ in range(7):
            a = rng.uniform(0, 2 * math.pi)
            d = rng.uniform(0, r * 0.55) * scale
            out.append(circle(cx + d * math.cos(a), cy + d * math.sin(a) * 0.8,
                              r * 0.45 * scale + rng.uniform(0, r * 0.12), shade))
    return out


def trunk(x, ground, top, width):
    half = width / 2
    d = "M%s,%s C%s,%s %s,%s %s,%s L%s,%s C%s,%s %s,%s %s,%s Z" % (
        fmt(x - half * 1.8), fmt(ground), fmt(x - half), fmt(ground - 80), fmt(x - half * 0.8),
        fmt(top + 200), fmt(x - half * 0.6), fmt(top), fmt(x + half * 0.6), fmt(top),
        fmt(x + half * 0.8), fmt(top + 200), fmt(x + half), fmt(ground - 80), fmt(x + half * 1.8),
        fmt(ground))
    branches = [path("M%s,%s Q%s,%s %s,%s" % (fmt(x), fmt(top + 160), fmt(x - 120), fmt(top + 60),
                                              fmt(x - 220), fmt(top - 40)), "none"),
                path("M%s,%s Q%s,%s %s,%s" % (fmt(x), fmt(top + 120), fmt(x + 100), fmt(top + 40),
                                              fmt(x + 190), fmt(top - 60)), "none")]
    return [path(d, WOOD)] + [b.replace('stroke-width="6"', 'stroke-width="26"')
                              .replace('stroke="%s"' % OUTLINE, 'stroke="%s"' % WOOD) for b in branches]


def lit_window(x, y, w, h):
    return [rect(x, y, w, h, GOLD), rect(x + w / 2 - 3, y, 6, h, OUTLINE, line=False),
            rect(x, y + h / 2 - 3, w, 6, OUTLINE, line=False)]


def glass_house(x, y, w, h, panes):
    out = [rect(x, y, w, h, WOOD_LIGHT)]
    roof = [(x - 10, y), (x + w / 2, y - h * 0.45), (x + w + 10, y)]
    out.append(poly(roof, WOOD_LIGHT))
    out.append(poly(roof, GLASS, opacity=0.6))
    step = w / panes
    for i in range(panes):
        out.append('<rect x="%s" y="%s" width="%s" height="%s" %s/>' % (
            fmt(x + i * step + 8), fmt(y + 10), fmt(step - 16), fmt(h - 20),
            attrs(GLASS, True, ' fill-opacity="0.6"')))
    # potted greens seen through the glass
    for i in range(panes):
        cx = x + (i + 0.5) * step
        out.append(circle(cx, y + h - 50, step * 0.28, LEAF_LIGHT))
    return out


def grass_tufts(seed, y0, y1, count):
    rng = random.Random(seed)
    out = []
    for _ in range(count):
        x, y = rng.uniform(0, W), rng.uniform(y0, y1)
        s = rng.uniform(14, 26)
        out.append(poly([(x - s, y), (x - s * 0.3, y - s * 1.6), (x, y - s * 0.4),
                         (x + s * 0.4, y - s * 1.8), (x + s, y)], LEAF, line=False))
    return out


def svg(body, w=W, h=H):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
            % (w, h, w, h) + "\n".join(body) + "\n</svg>\n")


def splash():
    body = sky() + stars(11, 120, (0, 0, W, 1500), keep_clear=(60, 700, 1020, 1120))
    body += moon(820, 300, 80)
    # a seedling in a clay pot: the house's mark, above the words
    cx, cy = 540, 560
    body.append(circle(cx, cy, 150, WALL))
    body.append(circle(cx, cy, 150, GOLD, line=False, opacity=0.15))
    body.append(path("M%d,%d Q%d,%d %d,%d" % (cx, cy + 40, cx + 4, cy - 20, cx, cy - 60), "none")
                .replace('stroke-width="6"', 'stroke-width="14"').replace(OUTLINE, LEAF_DARK, 1))
    body.append(path("M%d,%d C%d,%d %d,%d %d,%d C%d,%d %d,%d %d,%d Z" % (
        cx, cy - 40, cx - 30, cy - 110, cx - 100, cy - 110, cx - 110, cy - 80,
        cx - 90, cy - 30, cx - 40, cy - 20, cx, cy - 40), LEAF_LIGHT))
    body.append(path("M%d,%d C%d,%d %d,%d %d,%d C%d,%d %d,%d %d,%d Z" % (
        cx, cy - 55, cx + 30, cy - 125, cx + 100, cy - 125, cx + 115, cy - 95,
        cx + 95, cy - 45, cx + 40, cy - 35, cx, cy - 55), LEAF))
    body.append(poly([(cx - 80, cy + 20), (cx + 80, cy + 20), (cx + 60, cy + 110), (cx - 60, cy + 110)],
                     WOOD_LIGHT))
    body.append(rect(cx - 92, cy + 5, 184, 30, WOOD))
    # hills and the house far off
    body.append(path("M0,1560 Q270,1440 540,1520 T1080,1480 L1080,1920 L0,1920 Z", GROUND_FAR))
    body.append(path("M0,1680 Q360,1600 700,1660 T1080,1640 L1080,1920 L0,1920 Z", GROUND))
    body += [rect(180, 1460, 120, 90, WALL), poly([(165, 1460), (240, 1400), (315, 1460)], FLOOR)]
    body += lit_window(220, 1480, 40, 40)
    body += grass_tufts(12, 1700, 1900, 40)
    return svg(body)


def title():
    body = sky() + stars(21, 150, (0, 0, W, 1250), keep_clear=(40, 180, 1040, 560))
    body += moon(140, 690, 60)
    ground = 1640
    body.append(path("M0,%d Q540,%d 1080,%d L1080,1920 L0,1920 Z" % (ground - 40, ground - 90,
                                                                     ground - 30), GROUND_FAR))
    # the great tree behind the house, its crown over the roof
    body += trunk(830, ground, 1020, 110)
    body += canopy(800, 880, 330, 22)
    # the house: walls, roof, chimney, lit windows, front door
    body.append(rect(120, 1240, 420, 400, WALL))
    body.append(rect(395, 1060, 60, 130, WOOD))
    body.append(poly([(80, 1250), (330, 1040), (580, 1250)], FLOOR))
    body += lit_window(170, 1300, 110, 120) + lit_window(380, 1300, 110, 120)
    body.append(rect(270, 1480, 100, 160, WOOD_LIGHT, rx=8))
    body.append(circle(350, 1565, 8, GOLD))
    body += lit_window(290, 1130, 80, 70)
    # the greenhouse, glass lit from within
    body += glass_house(560, 1420, 440, 220, 4)
    body.append(path("M0,%d Q540,%d 1080,%d L1080,1920 L0,1920 Z" % (ground, ground - 20, ground + 10),
                     GROUND))
    body.append(poly([(290, ground), (350, ground), (560, 1920), (180, 1920)], WOOD, line=False))
    body.append(poly([(290, ground), (350, ground), (560, 1920), (180, 1920)], GROUND, opacity=0.45,
                     line=False))
    body += grass_tufts(23, ground + 40, 1900, 45)
    return svg(body)


def consent():
    """The title's night without the great tree: the question, the flag, the country's name
    and the list lie on open sky from the top band down to the confirm button, with the house
    and its greenhouse low on the hill below them."""
    body = sky() + stars(51, 70, (0, 0, W, 1150), keep_clear=(0, 230, W, 1160))
    body += moon(900, 130, 50)
    ground = 1640
    body.append(path("M0,%d Q540,%d 1080,%d L1080,1920 L0,1920 Z" % (ground - 40, ground - 90,
                                                                     ground - 30), GROUND_FAR))
    # the house and its greenhouse, further off than on the title: the roof stays below the
    # confirm button
    house = [rect(120, 1240, 420, 400, WALL), rect(395, 1060, 60, 130, WOOD),
             poly([(80, 1250), (330, 1040), (580, 1250)], FLOOR)]
    house += lit_window(170, 1300, 110, 120) + lit_window(380, 1300, 110, 120)
    house += [rect(270, 1480, 100, 160, WOOD_LIGHT, rx=8), circle(350, 1565, 8, GOLD)]
    house += glass_house(560, 1420, 440, 220, 4)
    body.append('<g transform="translate(540 %d) scale(0.72) translate(-540 -%d)">%s</g>'
                % (ground, ground, "".join(house)))
    body.append(path("M0,%d Q540,%d 1080,%d L1080,1920 L0,1920 Z" % (ground, ground - 20, ground + 10),
                     GROUND))
    body += grass_tufts(53, ground + 40, 1900, 45)
    return svg(body)


def ending1():
    """The garden path at night, seen from the open front door."""
    horizon = 1150
    body = sky() + stars(31, 140, (90, 80, 990, horizon - 40), keep_clear=(80, 180, 1000, 760))
    body += moon(760, 880, 60, behind=NIGHT)
    body.append(path("M90,%d Q300,%d 540,%d T990,%d L990,1920 L90,1920 Z" % (
        horizon, horizon - 70, horizon - 20, horizon - 60), GROUND_FAR))
    # the garden gate at the far end of the path
    body += [rect(480, horizon - 110, 14, 120, WOOD), rect(586, horizon - 110, 14, 120, WOOD),
             rect(494, horizon - 80, 92, 12, WOOD_LIGHT, line=False),
             rect(494, horizon - 40, 92, 12, WOOD_LIGHT, line=False)]
    body.append(path("M90,%d L990,%d L990,1920 L90,1920 Z" % (horizon + 10, horizon + 10), GROUND))
    body.append(poly([(500, horizon + 10), (580, horizon + 10), (900, 1920), (180, 1920)], "#5E5468"))
    for i, y in enumerate((1300, 1480, 1700)):  # flagstones, larger as they come near
        s = 0.5 + i * 0.35
        body.append('<ellipse cx="540" cy="%d" rx="%s" ry="%s" %s/>' % (
            y, fmt(110 * s), fmt(30 * s), attrs(STONE_DARK, line=False)))
    # hedges and lanterns along both sides
    for side in (-1, 1):
        for i, (y, r) in enumerate(((horizon + 30, 40), (horizon + 140, 70), (horizon + 320, 110))):
            x = 540 + side * (120 + i * 150)
            body.append(circle(x, y, r, LEAF_DARK))
            body.append(circle(x - side * r * 0.3, y - r * 0.3, r * 0.55, LEAF))
        lx = 540 + side * 260
        body.append(rect(lx - 8, 1320, 16, 160, OUTLINE, line=False))
        body.append(circle(lx, 1310, 60, GOLD, line=False, opacity=0.2))
        body.append(rect(lx - 22, 1285, 44, 50, GOLD, rx=6))
    body += grass_tufts(32, horizon + 60, 1900, 30)
    # the door frame around the view, and its threshold
    body += [rect(0, 0, 90, H, WOOD, line=False), rect(990, 0, 90, H, WOOD, line=False),
             rect(0, 0, W, 70, WOOD, line=False), rect(84, 64, 912, H, "none"),
             rect(30, 0, 20, H, WOOD_LIGHT, line=False), rect(1030, 0, 20, H, WOOD_LIGHT, line=False)]
    body.append(rect(60, 1820, 960, 100, WOOD_LIGHT))
    body.append(rect(100, 1850, 880, 14, WOOD, line=False))
    return svg(body)


def ending2():
    """The secret stair climbing out of the house, opening onto the great tree under stars."""
    body = [rect(0, 0, W, H, STONE, line=False)]
    for row, y in enumerate(range(0, H, 120)):  # the passage's stone courses
        body.append(rect(0, y, W, 6, STONE_DARK, line=False))
        for x in range(-60 if row % 2 else 0, W, 240):
            body.append(rect(x, y, 6, 120, STONE_DARK, line=False))
    # the opening: an arch full of night sky
    arch = "M150,1920 L150,620 A390,390 0 0 1 930,620 L930,1920 Z"
    body.append('<clipPath id="opening"><path d="%s"/></clipPath>' % arch)
    inside = [rect(0, 0, W, H, NIGHT, line=False)]
    inside += stars(41, 110, (150, 230, 930, 1250), keep_clear=(150, 300, 930, 780))
    inside += moon(300, 820, 45)
    inside.append(path("M150,1320 Q540,1220 930,1300 L930,1920 L150,1920 Z", GROUND))
    inside += trunk(640, 1330, 1000, 90)
    inside += canopy(620, 900, 260, 42)
    for i, (x, y) in enumerate(((470, 840), (760, 900), (560, 1010), (700, 780), (420, 1000))):
        inside.append(circle(x, y, 22, GOLD, line=False, opacity=0.25))  # lanterns in the boughs
        inside.append(circle(x, y, 10, GOLD))
    body.append('<g clip-path="url(#opening)">%s</g>' % "".join(inside))
    body.append(path(arch, "none").replace('stroke-width="6"', 'stroke-width="16"'))
    # the stair climbing to the opening, wider as it comes near
    top = 1330
    for i in range(6):
        y0 = top + i * i * 18 + i * 30
        y1 = top + (i + 1) * (i + 1) * 18 + (i + 1) * 30
        half0, half1 = 330 + i * 60, 330 + (i + 1) * 60
        body.append(poly([(540 - half0, y0), (540 + half0, y0), (540 + half1, y1), (540 - half1, y1)],
                         WOOD if i % 2 else WOOD_LIGHT))
    body.append(rect(0, top + 6 * 6 * 18 + 180, W, H, FLOOR))
    return svg(body)


def load_icon():
    """The turning mark of the loading cover: a leaf on a gold ring, transparent around it."""
    body = [circle(60, 60, 48, "none").replace('stroke-width="6"', 'stroke-width="14"'),
            circle(60, 60, 48, "none", line=False).replace('fill="none"', 'fill="none" stroke="%s" '
                                                           'stroke-width="8"' % GOLD)]
    body.append(path("M60,92 C24,80 22,44 60,24 C98,44 96,80 60,92 Z", LEAF_LIGHT))
    body.append(path("M60,88 L60,36", "none"))
    return svg(body, 120, 120)


# name: (drawing, width, height) of the picture the scenes show
DRAWINGS = {"splash": (splash, W, H), "background": (title, W, H), "consent": (consent, W, H),
            "ending1": (ending1, W, H),
            "ending2": (ending2, W, H), "icon": (load_icon, 120, 120)}


def rasterise(svg_path, png_path, scratch, size):
    raster.rasterise(svg_path, png_path, size[0], size[1], 64, scratch)


def write(art, pictures):
    os.makedirs(art, exist_ok=True)
    os.makedirs(pictures, exist_ok=True)
    with tempfile.TemporaryDirectory() as scratch:
        for name, (draw, w, h) in DRAWINGS.items():
            svg_path = os.path.join(art, name + ".svg")
            with open(svg_path, "w", encoding="utf-8") as f:
                f.write(draw())
            for png, pw, ph in raster.pictures_of(name + ".png", w, h):
                rasterise(svg_path, os.path.join(pictures, png), scratch, (pw, ph))
    return 0


def compare(svg_path, png_path, size, fresh, faults):
    made_png = os.path.join(fresh, os.path.basename(png_path))
    rasterise(svg_path, made_png, fresh, size)
    fault = picture_fault(png_path, made_png)
    if fault:
        faults.append(fault)


def check(art, pictures):
    faults = []
    with tempfile.TemporaryDirectory() as fresh:
        for name, (draw, w, h) in DRAWINGS.items():
            source = draw()
            svg_path = os.path.join(art, name + ".svg")
            try:
                with open(svg_path, encoding="utf-8") as f:
                    if f.read() != source:
                        faults.append("%s is not what its drawing makes" % svg_path)
            except OSError:
                faults.append("%s is missing" % svg_path)
            made_svg = os.path.join(fresh, name + ".svg")
            with open(made_svg, "w", encoding="utf-8") as f:
                f.write(source)
            for png, pw, ph in raster.pictures_of(name + ".png", w, h):
                compare(made_svg, os.path.join(pictures, png), (pw, ph), fresh, faults)
    for fault in faults:
        print(fault, file=sys.stderr)
    if faults:
        print("run tools/make_screens.py again to write them", file=sys.stderr)
        return 1
    count = sum(len(raster.pictures_of(name + ".png", w, h))
                for name, (_, w, h) in DRAWINGS.items())
    print("%d screen pictures are what their drawings make" % count)
    return 0


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true",
                        help="write nothing; exit 1 when a source or picture is out of date")
    parser.add_argument("--art", default=os.path.join(ROOT, "art", "screens"))
    parser.add_argument("--pictures", default=os.path.join(ROOT, "content", "pictures", "screens"))
    args = parser.parse_args(argv)
    missing = [t for t in ("rsvg-convert", "pngquant") if not shutil.which(t)]
    if missing:
        raise SystemExit("make_screens.py needs %s: apt-get install librsvg2-bin pngquant"
                         % ", ".join(missing))
    return check(args.art, args.pictures) if args.check else write(args.art, args.pictures)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
