"""The items drawn into other pictures: a room view that shows an item (the can on the sill, the
key in the crack, the orb in its pot) draws it with item_svg, so that it looks as its icon and
close-up do.

    import sys; sys.path.insert(0, "tools")
    from items.embed import item_svg, ITEM_NAMES
    body += item_svg("key_brass", x=400, y=600, size=180, rotate=-20)
"""
from items import things
from items.svg import Pen, group, place


def _lamp(pen):
    """The clip-on lamp alone (in the TV cabinet before it joins the lens)."""
    body = things.clip_lamp(pen, 128, 150, 0, -90)
    return group(body, "translate(128 128) scale(2.2) translate(-128 -128)"), {}


DRAWINGS = {
    "key_brass": lambda p: things.key(p, "brass"),
    "key_silver": lambda p: things.key(p, "silver"),
    "key_gold": lambda p: things.key(p, "gold"),
    "can_empty": lambda p: things.watering_can(p, "empty"),
    "can_rain": lambda p: things.watering_can(p, "rain"),
    "can_tonic": lambda p: things.watering_can(p, "tonic"),
    "magnifier_muddy": lambda p: things.magnifier(p, "muddy"),
    "magnifier_clean": lambda p: things.magnifier(p, "clean"),
    "magnifier_lit": lambda p: things.magnifier(p, "lit"),
    "clip_lamp": _lamp,
    "pump_lever": things.pump_lever,
    "brass_tag": things.brass_tag,
    "battery_aa": things.aa_battery,
    "battery_large": things.large_battery,
    "flask_hot": lambda p: things.flask(p, "hot"),
    "flask_tonic": lambda p: things.flask(p, "tonic"),
    "jar_empty": lambda p: things.jar(p, False),
    "jar_water": lambda p: things.jar(p, True),
    "screwdriver": things.screwdriver,
    "box_screwed": lambda p: things.wooden_box(p, False),
    "box_open": lambda p: things.wooden_box(p, True),
    "orb_glass": things.glass_orb,
    "orb_golden": things.golden_orb,
}
ITEM_NAMES = sorted(DRAWINGS)


def item_svg(name, x, y, size, rotate=0.0, outline=6.0):
    """Item drawing `name` as an SVG fragment: its 256-unit frame shown `size` units wide,
    centred on (x, y), turned by `rotate` degrees, with an outline `outline` units wide."""
    scale = size / 256.0
    body, _ = DRAWINGS[name](Pen(outline / scale))
    return group(body, place(x, y, scale, rotate))
