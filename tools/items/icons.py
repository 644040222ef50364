"""The inventory icons: one table row per item variant, icon{n}_{k} in a 256 x 256 frame."""
from items import things
from items.svg import Pen, document, group, place

ICON_OUTLINE = 9  # about 6 canvas units at the slot's 160


def icon(draw, rotate=0.0, scale=1.0, dy=0):
    """An icon's picture from a drawing: turned and scaled about the frame's centre."""
    def make():
        body, _ = draw(Pen(ICON_OUTLINE / scale))
        return document(256, 256, group(body, place(128, 128 + dy, scale, rotate)))
    return make


ICONS = {
    (1, 1): icon(lambda p: things.key(p, "brass"), -35, 0.95),
    (1, 2): icon(lambda p: things.key(p, "silver"), -35, 0.95),
    (1, 3): icon(lambda p: things.key(p, "gold"), -35, 0.95),
    (2, 1): icon(lambda p: things.watering_can(p, "empty"), 0, 0.92, 6),
    (2, 2): icon(lambda p: things.watering_can(p, "rain"), 0, 0.92, 6),
    (2, 3): icon(lambda p: things.watering_can(p, "tonic"), 0, 0.92, 6),
    (3, 1): icon(lambda p: things.magnifier(p, "muddy"), -35, 0.96),
    (3, 2): icon(lambda p: things.magnifier(p, "clean"), -35, 0.96),
    (3, 3): icon(lambda p: things.magnifier(p, "lit"), -35, 0.9, 10),
    (4, 1): icon(lambda p: things.pump_lever(p), -35, 0.98),
    (4, 2): icon(lambda p: things.brass_tag(p), -12, 0.98),
    (5, 1): icon(lambda p: things.aa_battery(p), 20, 1.0),
    (5, 2): icon(lambda p: things.large_battery(p), 0, 1.0),
    (6, 1): icon(lambda p: things.flask(p, "hot"), 0, 1.0),
    (6, 2): icon(lambda p: things.flask(p, "tonic"), 0, 1.0),
    (7, 1): icon(lambda p: things.jar(p, False), 0, 1.0),
    (7, 2): icon(lambda p: things.jar(p, True), 0, 1.0),
    (8, 1): icon(lambda p: things.screwdriver(p), -35, 1.0),
    (9, 1): icon(lambda p: things.wooden_box(p, False), 0, 1.0, -18),
    (9, 2): icon(lambda p: things.wooden_box(p, True), 0, 0.92, -9),
    (10, 1): icon(lambda p: things.glass_orb(p), 0, 1.0),
    (10, 2): icon(lambda p: things.golden_orb(p), 0, 1.0, -4),
}


def icon_files():
    """{file name: SVG text} of every icon."""
    return {"icon%d_%d.svg" % nk: make() for nk, make in sorted(ICONS.items())}
