"""Shapes shared by the art tools: the palette, a stroke font for codes, the colour box's motifs
and the symbols of the end box's legend.

Every shape is returned as an SVG fragment string, so that a view or a close-up drawn by any tool
shows the same glyph, motif or symbol. No fragment uses <text>: codes are drawn strokes, so that
a picture looks the same on every machine.

    from art_shapes import text_svg, motif_svg, legend_svg, COLOURS
"""

# ---- palette ---------------------------------------------------------------------------------
OUTLINE = "#2B2320"
WALL, WALL_LIGHT = "#5B4A6B", "#6E5A7E"
WOOD, WOOD_LIGHT = "#8B5A3C", "#A0693F"
FLOOR = "#3E3246"
GOLD = "#E8B84A"
LEAF, LEAF_LIGHT = "#4F8A3C", "#7BB661"
GLASS = "#9FD3E0"  # drawn at 60 % opacity
# Empty glass: nearly white and faint, so that only water makes a vessel look blue.
CLEAR_GLASS = "#F2F8FA"
NIGHT = "#1D2340"
INK_LIGHT = "#FFFFFF"


def fmt(v):
    """A number as short as SVG allows, so that the sources stay readable and stable."""
    s = ("%.2f" % v).rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def points(pts):
    return " ".join("%s,%s" % (fmt(x), fmt(y)) for x, y in pts)


# ---- stroke font -----------------------------------------------------------------------------
# Each glyph is a list of polylines in a cell 4 wide and 6 high, y down, (0, 0) at its top left.
# Glyphs narrower than the cell carry their own advance in GLYPH_ADVANCE.
STROKE_FONT = {
    "0": [[(1, 0), (3, 0), (4, 1), (4, 5), (3, 6), (1, 6), (0, 5), (0, 1), (1, 0)], [(3.6, 0.6), (0.4, 5.4)]],
    "1": [[(0.8, 1.2), (2, 0), (2, 6)], [(0.8, 6), (3.2, 6)]],
    "2": [[(0, 1), (1, 0), (3, 0), (4, 1), (4, 2.2), (0, 6), (4, 6)]],
    "3": [[(0, 0), (4, 0), (1.8, 2.5), (3, 2.5), (4, 3.5), (4, 5), (3, 6), (1, 6), (0, 5)]],
    "4": [[(3, 6), (3, 0), (0, 4.2), (4, 4.2)]],
    "5": [[(4, 0), (0.3, 0), (0, 2.6), (3, 2.6), (4, 3.6), (4, 5), (3, 6), (1, 6), (0, 5)]],
    "6": [[(3.5, 0), (1.8, 0), (0, 2.2), (0, 5), (1, 6), (3, 6), (4, 5), (4, 3.6), (3, 2.6),
           (1, 2.6), (0, 3.6)]],
    "7": [[(0, 0), (4, 0), (1.5, 6)]],
    "8": [[(1, 0), (3, 0), (4, 1), (4, 2), (3, 3), (1, 3), (0, 4), (0, 5), (1, 6), (3, 6), (4, 5),
           (4, 4), (3, 3), (1, 3), (0, 2), (0, 1), (1, 0)]],
    "9": [[(0.5, 6), (2.2, 6), (4, 3.8), (4, 1), (3, 0), (1, 0), (0, 1), (0, 2.4), (1, 3.4),
           (3, 3.4), (4, 2.4)]],
    "A": [[(0, 6), (2, 0), (4, 6)], [(0.7, 4), (3.3, 4)]],
    "B": [[(0, 0), (0, 6), (3, 6), (4, 5), (4, 4), (3, 3), (0, 3)], [(0, 0), (2.8, 0), (3.7, 0.8),
                                                                      (3.7, 2.2), (2.8, 3)]],
    "C": [[(4, 1), (3, 0), (1, 0), (0, 1), (0, 5), (1, 6), (3, 6), (4, 5)]],
    "D": [[(0, 0), (0, 6), (2.5, 6), (4, 4.5), (4, 1.5), (2.5, 0), (0, 0)]],
    "E": [[(4, 0), (0, 0), (0, 6), (4, 6)], [(0, 3), (3, 3)]],
    "F": [[(4, 0), (0, 0), (0, 6)], [(0, 3), (3, 3)]],
    "G": [[(4, 1), (3, 0), (1, 0), (0, 1), (0, 5), (1, 6), (3, 6), (4, 5), (4, 3.2), (2.2, 3.2)]],
    "H": [[(0, 0), (0, 6)], [(4, 0), (4, 6)], [(0, 3), (4, 3)]],
    "I": [[(2, 0), (2, 6)], [(1, 0), (3, 0)], [(1, 6), (3, 6)]],
    "J": [[(1.5, 0), (4, 0)], [(3, 0), (3, 5), (2, 6), (1, 6), (0, 5)]],
    "K": [[(0, 0), (0, 6)], [(4, 0), (0, 3.6)], [(1.3, 2.6), (4, 6)]],
    "L": [[(0, 0), (0, 6), (4, 6)]],
    "M": [[(0, 6), (0, 0), (2, 3.5), (4, 0), (4, 6)]],
    "N": [[(0, 6), (0, 0), (4, 6), (4, 0)]],
    "O": [[(1.2, 0), (2.8, 0), (4, 1.4), (4, 4.6), (2.8, 6), (1.2, 6), (0, 4.6), (0, 1.4), (1.2, 0)]],
    "P": [[(0, 6), (0, 0), (3, 0), (4, 1), (4, 2.2), (3, 3.2), (0, 3.2)]],
    "Q": [[(1.2, 0), (2.8, 0), (4, 1.4), (4, 4.6), (2.8, 6), (1.2, 6), (0, 4.6), (0, 1.4), (1.2, 0)],
          [(2.4, 4.4), (4, 6.2)]],
    "R": [[(0, 6), (0, 0), (3, 0), (4, 1), (4, 2), (3, 3), (0, 3)], [(2, 3), (4, 6)]],
    "S": [[(4, 1), (3, 0), (1, 0), (0, 1), (0, 2), (1, 3), (3, 3), (4, 4), (4, 5), (3, 6), (1, 6),
           (0, 5)]],
    "T": [[(0, 0), (4, 0)], [(2, 0), (2, 6)]],
    "U": [[(0, 0), (0, 5), (1, 6), (3, 6), (4, 5), (4, 0)]],
    "V": [[(0, 0), (2, 6), (4, 0)]],
    "W": [[(0, 0), (1, 6), (2, 2.5), (3, 6), (4, 0)]],
    "X": [[(0, 0), (4, 6)], [(4, 0), (0, 6)]],
    "Y": [[(0, 0), (2, 3), (4, 0)], [(2, 3), (2, 6)]],
    "Z": [[(0, 0), (4, 0), (0, 6), (4, 6)]],
    "-": [[(0.6, 3), (2.4, 3)]],
    ".": [[(0.5, 5.6), (0.5, 6)]],
    ":": [[(0.5, 1.6), (0.5, 2.2)], [(0.5, 4.6), (0.5, 5.2)]],
    "=": [[(0.4, 2), (3.6, 2)], [(0.4, 4), (3.6, 4)]],
    "+": [[(2, 1.4), (2, 4.6)], [(0.4, 3), (3.6, 3)]],
    "/": [[(3.4, 0), (0.6, 6)]],
    " ": [],
}
GLYPH_ADVANCE = {"-": 3, ".": 1, ":": 1, " ": 2.5}
GLYPH_GAP = 1.6  # between glyphs, in cell units


def text_width(text, height):
    """The width of `text` drawn `height` units high (without the stroke's own width)."""
    unit = height / 6.0
    cells = sum(GLYPH_ADVANCE.get(c, 4) for c in text) + GLYPH_GAP * (len(text) - 1)
    return cells * unit


def text_path(text, x, y, height):
    """The path data of `text` with its top left at (x, y), `height` units high."""
    unit = height / 6.0
    parts = []
    for c in text:
        if c not in STROKE_FONT:
            raise ValueError("the stroke font has no glyph %r" % c)
        for line in STROKE_FONT[c]:
            parts.append("M" + " L".join("%s %s" % (fmt(x + px * unit), fmt(y + py * unit))
                                          for px, py in line))
        x += (GLYPH_ADVANCE.get(c, 4) + GLYPH_GAP) * unit
    return " ".join(parts)


def text_svg(text, x, y, height, colour=OUTLINE, weight=None, anchor="start"):
    """`text` as one stroked path. anchor: start (x is the left edge), middle or end."""
    width = text_width(text, height)
    x -= {"start": 0, "middle": width / 2, "end": width}[anchor]
    weight = height * 0.14 if weight is None else weight
    return ('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" '
            'stroke-linejoin="round"/>' % (text_path(text, x, y, height), colour, fmt(weight)))


# ---- colour box ------------------------------------------------------------------------------
# Symbol i of the colour box is COLOURS[i], and carries MOTIFS[i] so that a player who cannot
# tell the colours apart can match shapes: the button pictures and the mugs that give the
# answer both draw motif_svg(i, ...).
COLOURS = [
    ("white", "#F4F1EA"), ("red", "#D8423A"), ("orange", "#EE8A2A"), ("yellow", "#F2D04A"),
    ("green", "#4F9A3C"), ("blue", "#3C6FD0"), ("purple", "#8A4FB8"), ("pink", "#F08CB8"),
    ("brown", "#7A4A2A"), ("black", "#2A2A2A"),
]
MOTIFS = ["ring", "triangle", "square", "dot", "cross", "wave", "diamond", "heart", "zigzag",
          "spiral"]

# Path data of each motif in a unit frame: centre (0, 0), reaching about 1 in every direction.
# A motif is drawn as a line; "dot" is the one filled shape.
_MOTIF_PATHS = {
    # White carries a sign too: a lock square without one reads as empty, not as white.
    "ring": "M0.6 0 A0.6 0.6 0 1 1 -0.6 0 A0.6 0.6 0 1 1 0.6 0",
    "triangle": "M0 -0.92 L0.86 0.62 L-0.86 0.62 Z",
    "square": "M-0.7 -0.7 H0.7 V0.7 H-0.7 Z",
    "dot": "M0.42 0 A0.42 0.42 0 1 1 -0.42 0 A0.42 0.42 0 1 1 0.42 0 Z",
    "cross": "M0 -0.85 V0.85 M-0.85 0 H0.85",
    "wave": "M-0.95 0 C-0.75 -0.55 -0.55 -0.55 -0.32 0 S0.1 0.55 0.32 0 S0.75 -0.55 0.95 0",
    "diamond": "M0 -0.98 L0.62 0 L0 0.98 L-0.62 0 Z",
    "heart": ("M0 0.85 C-0.35 0.55 -0.9 0.2 -0.9 -0.28 C-0.9 -0.72 -0.35 -0.88 0 -0.45 "
              "C0.35 -0.88 0.9 -0.72 0.9 -0.28 C0.9 0.2 0.35 0.55 0 0.85 Z"),
    "zigzag": "M-0.95 0.35 L-0.57 -0.35 L-0.19 0.35 L0.19 -0.35 L0.57 0.35 L0.95 -0.35",
    "spiral": ("M0.05 0.02 C0.2 -0.14 0.36 0.04 0.3 0.22 C0.2 0.5 -0.24 0.52 -0.42 0.24 "
               "C-0.66 -0.14 -0.38 -0.62 0.08 -0.66 C0.62 -0.7 0.96 -0.2 0.84 0.3 "
               "C0.72 0.8 0.16 1 -0.4 0.9"),
}


def motif_svg(index, cx, cy, r, ink=INK_LIGHT, halo=OUTLINE):
    """Motif `index` (0..9) centred on (cx, cy), reaching r: an `ink` line over a darker halo,
    so that it reads on every colour of the set."""
    d = _MOTIF_PATHS[MOTIFS[index]]
    if not d:
        return ""
    filled = MOTIFS[index] == "dot"
    line = 0.22
    group = '<g transform="translate(%s %s) scale(%s)">' % (fmt(cx), fmt(cy), fmt(r))
    common = 'stroke-linecap="round" stroke-linejoin="round"'
    fill = ink if filled else "none"
    return (group +
            '<path d="%s" fill="%s" stroke="%s" stroke-width="%s" %s/>' % (
                d, halo if filled else "none", halo, fmt(line * 1.9), common) +
            '<path d="%s" fill="%s" stroke="%s" stroke-width="%s" %s/>' % (
                d, fill, ink, fmt(line if not filled else 0.001), common) +
            "</g>")


# ---- end box legend --------------------------------------------------------------------------
# The ten symbols of the legend inside the golden orb; the brass tag shows four of them. Shapes
# that could be confused are kept apart: the leaf has a stem and veins and the feather a quill,
# the sun straight rays and the flower round petals.
LEGEND = [("moon", "N"), ("leaf", "O"), ("star", "V"), ("drop", "A"), ("sun", "S"), ("key", "T"),
          ("flower", "E"), ("cloud", "R"), ("bell", "I"), ("feather", "L")]
LEGEND_COLOURS = {"moon": "#F2E3A0", "leaf": "#7BB661", "star": "#E8B84A", "drop": "#5FA8E0",
                  "sun": "#F2A03A", "key": "#B8C2CC", "flower": "#E889B0", "cloud": "#E6ECF0",
                  "bell": "#D9A441", "feather": "#C8B8E8"}


HOLED = {"key"}  # shapes whose inner outline cuts a hole
LINE_FILLS = {"flower": "#F2D04A"}  # the flower's heart


def _star_points(n, outer, inner, turn=-90):
    import math
    pts = []
    for k in range(2 * n):
        a = math.radians(turn + 180.0 * k / n)
        rad = outer if k % 2 == 0 else inner
        pts.append((rad * math.cos(a), rad * math.sin(a)))
    return pts


def _circle(cx, cy, r):
    return "M%s %s A%s %s 0 1 1 %s %s A%s %s 0 1 1 %s %s Z" % (
        fmt(cx + r), fmt(cy), fmt(r), fmt(r), fmt(cx - r), fmt(cy), fmt(r), fmt(r), fmt(cx + r),
        fmt(cy))


def _legend_parts(name):
    """(filled path data, line path data) of a legend symbol in the unit frame."""
    import math
    if name == "moon":
        return ("M0.25 -0.9 A0.92 0.92 0 1 0 0.25 0.9 A1.05 1.05 0 0 1 0.25 -0.9 Z", "")
    if name == "leaf":
        return ("M-0.62 0.62 C-0.8 -0.2 -0.2 -0.85 0.82 -0.82 C0.85 0.2 0.2 0.8 -0.62 0.62 Z",
                "M-0.95 0.95 L-0.62 0.62 L0.55 -0.55 M-0.2 0.2 L-0.2 -0.25 M-0.2 0.2 L0.25 0.2 "
                "M0.15 -0.15 L0.15 -0.55 M0.15 -0.15 L0.55 -0.15")
    if name == "star":
        return ("M" + " L".join("%s %s" % (fmt(x), fmt(y)) for x, y in _star_points(5, 0.98, 0.42))
                + " Z", "")
    if name == "drop":
        return ("M0 -0.95 C0.2 -0.6 0.62 -0.1 0.62 0.3 A0.62 0.62 0 1 1 -0.62 0.3 "
                "C-0.62 -0.1 -0.2 -0.6 0 -0.95 Z", "")
    if name == "sun":
        rays = []
        for k in range(8):
            a = math.radians(45 * k)
            rays.append("M%s %s L%s %s" % (fmt(0.62 * math.cos(a)), fmt(0.62 * math.sin(a)),
                                           fmt(0.97 * math.cos(a)), fmt(0.97 * math.sin(a))))
        return ("M0.44 0 A0.44 0.44 0 1 1 -0.44 0 A0.44 0.44 0 1 1 0.44 0 Z", " ".join(rays))
    if name == "key":
        return (_circle(-0.55, 0, 0.4) + " " + _circle(-0.55, 0, 0.17) +
                " M-0.17 -0.12 H0.95 V0.12 H0.8 V0.45 H0.56 V0.12 H0.42 V0.36 H0.2 V0.12"
                " H-0.17 Z", "")
    if name == "flower":
        petals = []
        for k in range(6):
            a = math.radians(60 * k - 90)
            x, y = 0.55 * math.cos(a), 0.55 * math.sin(a)
            petals.append("M%s %s A0.34 0.34 0 1 1 %s %s A0.34 0.34 0 1 1 %s %s Z" % (
                fmt(x + 0.34), fmt(y), fmt(x - 0.34), fmt(y), fmt(x + 0.34), fmt(y)))
        return (" ".join(petals), "M0.24 0 A0.24 0.24 0 1 1 -0.24 0 A0.24 0.24 0 1 1 0.24 0 Z")
    if name == "cloud":
        return ("M-0.66 0.5 H0.66 A0.34 0.34 0 0 0 0.72 -0.16 A0.46 0.46 0 0 0 -0.06 -0.5 "
                "A0.4 0.4 0 0 0 -0.62 -0.1 A0.3 0.3 0 0 0 -0.66 0.5 Z", "")
    if name == "bell":
        return ("M-0.58 0.5 C-0.58 -0.1 -0.42 -0.7 0 -0.7 C0.42 -0.7 0.58 -0.1 0.58 0.5 "
                "L0.78 0.64 H-0.78 Z M0.15 0.78 A0.15 0.15 0 1 1 -0.15 0.78 A0.15 0.15 0 1 1 "
                "0.15 0.78 Z", "M0 -0.7 V-0.92")
    if name == "feather":
        return ("M0.78 -0.9 C0.1 -0.8 -0.5 -0.2 -0.5 0.55 C0.25 0.45 0.75 -0.2 0.78 -0.9 Z",
                "M-0.85 0.95 L0.7 -0.8 M0.1 -0.48 L-0.05 -0.2 M0.32 -0.1 L0.05 0")
    raise ValueError("no legend symbol %r" % name)


def legend_svg(name, cx, cy, r, fill=None, line=OUTLINE, weight=0.09):
    """Legend symbol `name` centred on (cx, cy), reaching r, filled with its colour (or `fill`)
    and outlined with `line`."""
    filled, lines = _legend_parts(name)
    fill = LEGEND_COLOURS[name] if fill is None else fill
    group = '<g transform="translate(%s %s) scale(%s)">' % (fmt(cx), fmt(cy), fmt(r))
    common = 'stroke-linecap="round" stroke-linejoin="round"'
    rule = ' fill-rule="evenodd"' if name in HOLED else ""
    out = group + '<path d="%s" fill="%s"%s stroke="%s" stroke-width="%s" %s/>' % (
        filled, fill, rule, line, fmt(weight), common)
    if lines:
        out += '<path d="%s" fill="%s" stroke="%s" stroke-width="%s" %s/>' % (
            lines, LINE_FILLS.get(name, "none"), line, fmt(weight * 1.1), common)
    return out + "</g>"
