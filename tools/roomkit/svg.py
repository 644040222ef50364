"""Small SVG writer in the house style: flat fills, a dark outline, no gradients, no text.

Coordinates are those of the picture: origin at the top left, y down, in canvas units (a room
view is 1080 x 1160). Every function returns a fragment of SVG markup, so that drawings are
plain lists of strings that the parts library and the view tables put together.
"""

OUTLINE = "#2B2320"
STROKE = 6
WALL, WALL_LIGHT = "#5B4A6B", "#6E5A7E"
WOOD, WOOD_LIGHT = "#8B5A3C", "#A0693F"
FLOOR = "#3E3246"
GOLD = "#E8B84A"
LEAF, LEAF_LIGHT = "#4F8A3C", "#7BB661"
GLASS = "#9FD3E0"
# Empty glass: nearly white and faint, so that only water makes a vessel look blue.
CLEAR_GLASS = "#F2F8FA"
NIGHT = "#1D2340"
CREAM = "#F4E9D0"
PAPER = "#EFE3C2"
INK = "#3A2E2A"
STEEL, STEEL_DARK = "#9AA3AD", "#5E6670"
RED, GREEN_LAMP = "#C8423A", "#5DD36A"
SILVER = "#D5DCE2"
BRASS = "#C8963E"
SOIL = "#5A3E2B"
WATER = "#4E8FC8"
SHADOW = "#241C2A"


def _attrs(fill, stroke, width, extra=""):
    s = ' fill="%s"' % (fill or "none")
    if stroke:
        s += ' stroke="%s" stroke-width="%g" stroke-linejoin="round" stroke-linecap="round"' % (
            stroke, width)
    return s + extra


def rect(x, y, w, h, fill, stroke=OUTLINE, width=STROKE, r=0, opacity=None):
    extra = ' rx="%g"' % r if r else ""
    if opacity is not None:
        extra += ' fill-opacity="%g"' % opacity
    return '<rect x="%g" y="%g" width="%g" height="%g"%s/>' % (
        x, y, w, h, _attrs(fill, stroke, width, extra))


def circle(cx, cy, r, fill, stroke=OUTLINE, width=STROKE, opacity=None):
    extra = ' fill-opacity="%g"' % opacity if opacity is not None else ""
    return '<circle cx="%g" cy="%g" r="%g"%s/>' % (cx, cy, r, _attrs(fill, stroke, width, extra))


def ellipse(cx, cy, rx, ry, fill, stroke=OUTLINE, width=STROKE, opacity=None):
    extra = ' fill-opacity="%g"' % opacity if opacity is not None else ""
    return '<ellipse cx="%g" cy="%g" rx="%g" ry="%g"%s/>' % (
        cx, cy, rx, ry, _attrs(fill, stroke, width, extra))


def path(d, fill, stroke=OUTLINE, width=STROKE, opacity=None):
    extra = ' fill-opacity="%g"' % opacity if opacity is not None else ""
    return '<path d="%s"%s/>' % (d, _attrs(fill, stroke, width, extra))


def poly(points, fill, stroke=OUTLINE, width=STROKE, opacity=None):
    d = "M" + " L".join("%g %g" % p for p in points) + " Z"
    return path(d, fill, stroke, width, opacity)


def line(x1, y1, x2, y2, stroke=OUTLINE, width=STROKE):
    return '<line x1="%g" y1="%g" x2="%g" y2="%g"%s/>' % (
        x1, y1, x2, y2, _attrs(None, stroke, width))


def polyline(points, stroke=OUTLINE, width=STROKE):
    d = "M" + " L".join("%g %g" % p for p in points)
    return path(d, None, stroke, width)


def group(parts, transform=""):
    t = ' transform="%s"' % transform if transform else ""
    return "<g%s>%s</g>" % (t, "".join(flatten(parts)))


def flatten(parts):
    out = []
    for p in parts:
        if isinstance(p, (list, tuple)):
            out.extend(flatten(p))
        elif p:
            out.append(p)
    return out


def document(width, height, parts):
    body = "\n".join(flatten(parts))
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" '
            'viewBox="0 0 %d %d">\n%s\n</svg>\n' % (width, height, width, height, body))


# ---- stroke font: digits and the capitals used as codes ------------------------------------------
# Each glyph is a list of strokes on a 4 x 6 grid (x right, y down); drawn as thick lines so
# that no font is needed and every machine draws the same.
GLYPHS = {
    "0": [[(1, 0), (3, 0), (4, 1), (4, 5), (3, 6), (1, 6), (0, 5), (0, 1), (1, 0)]],
    "1": [[(1, 1), (2, 0), (2, 6)], [(1, 6), (3, 6)]],
    "2": [[(0, 1), (1, 0), (3, 0), (4, 1), (4, 2), (0, 6), (4, 6)]],
    "3": [[(0, 0), (4, 0), (2, 2.5), (4, 4), (3, 6), (0, 6)]],
    "4": [[(3, 6), (3, 0), (0, 4), (4, 4)]],
    "5": [[(4, 0), (0, 0), (0, 2.5), (3, 2.5), (4, 3.5), (4, 5), (3, 6), (0, 6)]],
    "6": [[(3, 0), (1, 0), (0, 2), (0, 5), (1, 6), (3, 6), (4, 5), (4, 4), (3, 3), (0, 3)]],
    "7": [[(0, 0), (4, 0), (1.5, 6)]],
    "8": [[(1, 0), (3, 0), (4, 1), (4, 2), (3, 3), (1, 3), (0, 4), (0, 5), (1, 6), (3, 6), (4, 5),
           (4, 4), (3, 3), (1, 3), (0, 2), (0, 1), (1, 0)]],
    "9": [[(4, 3), (1, 3), (0, 2), (0, 1), (1, 0), (3, 0), (4, 1), (4, 4), (3, 6), (1, 6)]],
    ":": [[(2, 1.5), (2, 1.6)], [(2, 4.5), (2, 4.6)]],
    "-": [[(1, 3), (3, 3)]],
    "A": [[(0, 6), (2, 0), (4, 6)], [(1, 3.5), (3, 3.5)]],
    "C": [[(4, 0.5), (3, 0), (1, 0), (0, 1), (0, 5), (1, 6), (3, 6), (4, 5.5)]],
    "E": [[(4, 0), (0, 0), (0, 6), (4, 6)], [(0, 3), (3, 3)]],
    "H": [[(0, 0), (0, 6)], [(4, 0), (4, 6)], [(0, 3), (4, 3)]],
    "I": [[(2, 0), (2, 6)], [(1, 0), (3, 0)], [(1, 6), (3, 6)]],
    "L": [[(0, 0), (0, 6), (4, 6)]],
    "N": [[(0, 6), (0, 0), (4, 6), (4, 0)]],
    "O": [[(1, 0), (3, 0), (4, 1), (4, 5), (3, 6), (1, 6), (0, 5), (0, 1), (1, 0)]],
    "R": [[(0, 6), (0, 0), (3, 0), (4, 1), (4, 2), (3, 3), (0, 3)], [(2, 3), (4, 6)]],
    "S": [[(4, 0.5), (3, 0), (1, 0), (0, 1), (0, 2), (4, 4), (4, 5), (3, 6), (1, 6), (0, 5.5)]],
    "T": [[(0, 0), (4, 0)], [(2, 0), (2, 6)]],
    "V": [[(0, 0), (2, 6), (4, 0)]],
}


def glyphs(text, x, y, height, colour=INK, width=None):
    """`text` drawn with the stroke font, its top left at (x, y)."""
    unit = height / 6.0
    width = width or max(3, unit * 0.9)
    out, cx = [], x
    for ch in text:
        if ch == " ":
            cx += unit * 3
            continue
        for stroke in GLYPHS[ch]:
            out.append(polyline([(cx + px * unit, y + py * unit) for px, py in stroke],
                                colour, width))
        cx += unit * 6
    return out


def glyphs_width(text, height):
    unit = height / 6.0
    return sum(unit * (3 if ch == " " else 6) for ch in text) - unit * 2


def centred_glyphs(text, cx, cy, height, colour=INK, width=None):
    return glyphs(text, cx - glyphs_width(text, height) / 2, cy - height / 2, height, colour,
                  width)
