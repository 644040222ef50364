"""The room's pictures: their SVG sources and how they become PNGs.

Every picture the room scene names is one entry of `pictures()`: a name below
content/pictures/, its SVG source (kept below art/room so an author can see and diff it) and
its size in pixels. The toolkit's picture pipeline (roomkit.pictures) turns each source into
the committed PNG and checks it by its pixels.
"""
import os

from roomkit.pictures import Picture
from roomkit.svg import (BRASS, CREAM, GOLD, INK, OUTLINE, SHADOW, STEEL, STEEL_DARK, WOOD,
                         WOOD_LIGHT, centred_glyphs, circle, document, line, path, poly, rect)

import clues
import parts as p
import views

VIEW_W, VIEW_H = 1080, 1160
ITEMS_DIR = "items"  # below content/pictures: the item icons, cells and box symbols

# Plain pictures of the screens' own controls and windows: one colour each. The buttons are
# the wood of the title's buttons.
UI_PICTURES = {
    "room/background.png": "1A1620", "room/button.png": "8B5A3C", "room/window.png": "F4F1EA",
    "room/notice.png": "E08A1E", "room/cover.png": "000000",
    "room/panel.png": "FFFFFF", "room/slider.png": "8A8A8A", "room/remark.png": "241C2A",
}


def view_picture(n):
    return "room/view_%03d.png" % n


def overlay_picture(n, name):
    return "room/view_%03d_%s.png" % (n, name.lower())


def view_svg(v):
    parts = [v.art] + [c.art for c in v.controls]
    return document(VIEW_W, VIEW_H, parts)


def overlay_svg(overlay):
    x, y, w, h = overlay.box
    body = document(w, h, overlay.art)
    return body.replace('viewBox="0 0 %d %d"' % (w, h), 'viewBox="%g %g %g %g"' % (x, y, w, h))


# ---- the inventory bar, the close control and the pump balls ---------------------------------
SLOT_W, SLOT_H = 212, 130
BADGE = 120
ICON = 110  # inside the slot's outline (its fill is 112 high), so neither icon nor backing covers it


def bar_svg():
    return document(1080, 270, [rect(0, 0, 1080, 270, "#2A2230", None),
                                rect(0, 0, 1080, 8, WOOD_LIGHT, None)])


def slot_svg():
    return document(SLOT_W, SLOT_H, [rect(6, 6, SLOT_W - 12, SLOT_H - 12, "#3E3450", OUTLINE, 6,
                                          r=20)])


def frame_svg():
    return document(SLOT_W, SLOT_H, [rect(6, 6, SLOT_W - 12, SLOT_H - 12, None, GOLD, 10, r=20)])


def backing_svg():
    """Behind each earlier variant of an icon, so that the later one under it does not show."""
    return document(ICON, ICON, [rect(0, 0, ICON, ICON, "#3E3450", None, 0, r=16)])


def badge_svg():
    # Drawn over the whole of its tap area, so that a tap beside what is drawn is a tap on
    # the slot (which puts the item away), never a close-up opened by surprise.
    return document(BADGE, BADGE, [rect(3, 3, BADGE - 6, BADGE - 6, GOLD, OUTLINE, 6, r=26),
                                   circle(52, 52, 24, "#CFEFF5", OUTLINE, 6),
                                   line(70, 70, 92, 92, OUTLINE, 12)])


def close_svg():
    return document(300, 160, [rect(8, 8, 284, 144, "#B03A2E", OUTLINE, 6, r=40),
                               line(110, 40, 190, 120, CREAM, 16), line(190, 40, 110, 120, CREAM,
                                                                          16)])


def back_svg():
    return document(220, 150, p.arrow((0, 0, 220, 150), "back"))


def ball_svg():
    return document(80, 80, [circle(40, 40, 34, GOLD, OUTLINE, 6), circle(28, 28, 9, CREAM, None)])


def check_svg():
    return document(260, 130, [rect(6, 6, 248, 118, GOLD, OUTLINE, 6, r=40)])


# ---- stand-ins for the item pictures while they are not drawn yet -----------------------------
def stand_in_icon(n, k):
    colour = ["#C8963E", "#5E8FC8", "#8A7A5A", "#C84A3A", "#2E6E3E", "#D5DCE2", "#9FD3E0",
              "#C8423A", "#A0693F", "#E8B84A"][n - 1]
    return document(256, 256, [circle(128, 128, 100, colour, OUTLINE, 8),
                               *centred_glyphs(str(n % 10), 128, 128, 90, INK, 14),
                               *[circle(70 + 40 * i, 220, 12, CREAM) for i in range(k)]])


def stand_in_cell(name):
    return document(VIEW_W, VIEW_H, [rect(0, 0, VIEW_W, VIEW_H, "#2E2838", None),
                                     rect(140, 100, 800, 800, "#3E3450", OUTLINE, 8, r=40)])


def stand_in_symbol(symbols, i):
    out = [rect(6, 6, 188, 188, CREAM, OUTLINE, 6, r=24)]
    if symbols == "digit":
        out += centred_glyphs(str(i), 100, 100, 110, INK, 14)
    elif symbols == "letter":
        out += centred_glyphs(clues.LETTERS[i], 100, 100, 110, INK, 14)
    else:
        _, _, colour, motif = clues.COLOURS[i]
        out = [rect(6, 6, 188, 188, colour, OUTLINE, 6, r=24)] + p.motif(motif, 100, 100, 50)
    return document(200, 200, out)


# ---- the table of every picture -------------------------------------------------------------
def room_pictures():
    out = []
    for n, v in sorted(views.VIEWS.items()):
        out.append(Picture(view_picture(n), view_svg(v), (VIEW_W, VIEW_H),
                           "room/view_%03d.svg" % n))
        for o in v.overlays:
            out.append(Picture(overlay_picture(n, o.name), overlay_svg(o), o.box[2:],
                               "room/view_%03d_%s.svg" % (n, o.name.lower())))
    for name, maker, size in [("bar", bar_svg, (1080, 270)), ("slot", slot_svg, (SLOT_W, SLOT_H)),
                              ("frame", frame_svg, (SLOT_W, SLOT_H)), ("badge", badge_svg,
                                                                        (BADGE, BADGE)),
                              ("backing", backing_svg, (ICON, ICON)),
                              ("close", close_svg, (300, 160)), ("back", back_svg, (220, 150)),
                              ("ball", ball_svg, (80, 80)), ("check", check_svg, (260, 130))]:
        out.append(Picture("room/%s.png" % name, maker(), size, "room/%s.svg" % name))
    return out


def stand_ins(missing):
    """Pictures of the items helper's set that are not there yet, drawn plainly."""
    out = []
    for name in missing:
        base = os.path.basename(name)[:-4]
        if base.startswith("icon"):
            n, k = (int(x) for x in base[4:].split("_"))
            svg, size = stand_in_icon(n, k), (160, 160)
        elif base.startswith("cell_"):
            svg, size = stand_in_cell(base), (VIEW_W, VIEW_H)
        else:
            _, symbols, i = base.split("_")
            svg, size = stand_in_symbol(symbols, int(i)), (200, 200)
        out.append(Picture(stand_in_name(name), svg, size, None))
    return out


def stand_in_name(name):
    return "room/standin/" + os.path.basename(name)


# Flat art needs few colours; a palette keeps the files small.
COLOURS = 64
