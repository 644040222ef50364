"""The room's 120 views, one row each: what the view draws and the controls it offers.

A control's box is both where its thing is drawn and where its tap area lies, so a picture
and its hot spots cannot drift apart. Boxes are in picture units of the 1080 x 1160 view
(top left origin, y down); the generator turns them into scene positions.
"""
from dataclasses import dataclass, field

import clues
import parts as p
import texts
from roomkit.svg import (BRASS, CLEAR_GLASS, CREAM, GLASS, GOLD, INK, LEAF, LEAF_LIGHT, NIGHT, OUTLINE, PAPER, RED,
                 SHADOW, SILVER, SOIL, STEEL, STEEL_DARK, WALL, WATER, WOOD, WOOD_LIGHT,
                 GREEN_LAMP, centred_glyphs, circle, ellipse, group, line, path, poly, rect)

MIN_CONTROL = 120  # a finger on a phone
CAN, CAN_DARK = "#6F9A8E", "#557C71"  # the watering can's green, as in its close-up


@dataclass
class Control:
    name: str
    binding: str  # Kind.handler
    box: tuple
    art: list = field(default_factory=list)
    then: str = ""  # a second handler the same tap calls after the first
    remark: object = None  # the Text the room says when this tap changes nothing
    item_remark: object = None  # said instead of "does not fit" when a selected item did nothing


@dataclass
class Overlay:
    """A picture of its own over the view, switched by the game (Kesi, animation objects), or
    following flags by itself: shown exactly while every flag of `shown_while_set` is true and
    every flag of `shown_while_clear` false, so that each view drawing a changed thing shows
    its change."""
    name: str
    box: tuple
    art: list
    shown_while_set: tuple = ()
    shown_while_clear: tuple = ()

    def follows_flags(self):
        return bool(self.shown_while_set or self.shown_while_clear)


def follows(name, box, art, when_set=(), when_clear=()):
    return Overlay(name, box, art, tuple(when_set), tuple(when_clear))


@dataclass
class Lines:
    """Text labels over a drawn paper or plate."""
    name: str
    box: tuple  # the area the lines fill
    lines: list
    colour: tuple = (0.23, 0.18, 0.16, 1)


@dataclass
class View:
    n: int
    place: str
    art: list
    controls: list = field(default_factory=list)
    overlays: list = field(default_factory=list)
    texts: list = field(default_factory=list)
    box: str = ""  # the combination box whose buttons this view holds
    role: str = ""  # hub, zoom, before, after, lock, decor, animation
    arrival: object = None  # the Text the room says when this view opens


def M(handler):
    return "Moves." + handler


def stage(n):
    return M("STAGE%02d" % n)


REMARK = "RoomRemark.Say"


def at_least(box, size=MIN_CONTROL):
    """A box grown about its centre to a finger's size."""
    x, y, w, h = box
    gw, gh = max(w, size), max(h, size)
    return (x - (gw - w) / 2, y - (gh - h) / 2, gw, gh)


def plain_thing(name, box, remark=None):
    """A drawn thing with nothing to do. Its tap area is the box its drawing is placed by, so
    the two cannot drift apart; it answers with its own line or "nothing special"."""
    return Control(name, REMARK, at_least(box), remark=remark)


def left(to):
    return Control("ToLeft", stage(to), p.ARROW_LEFT, p.arrow(p.ARROW_LEFT, "left"))


def right(to):
    return Control("ToRight", stage(to), p.ARROW_RIGHT, p.arrow(p.ARROW_RIGHT, "right"))


def back(binding):
    return Control("Back", binding, p.ARROW_BACK, p.arrow(p.ARROW_BACK, "back"))


VIEWS = {}


def view(n, place, art, controls=(), role="zoom", **kw):
    assert n not in VIEWS, n
    VIEWS[n] = View(n, place, list(art), list(controls), role=role, **kw)


def hub(n, place, art, walls, controls=(), **kw):
    l, r = walls
    view(n, place, art, [left(l), right(r)] + list(controls), role="hub", **kw)


# ---- living room -------------------------------------------------------------------------------
def tv_corner(x, y, s=1.0):
    """TV on its cabinet, the toy robot beside it; the box (x, y) is 340 x 460 at s = 1."""
    return ([p.cabinet(x, y + 300 * s, 340 * s, 160 * s)] + p.tv(x + 20 * s, y + 100 * s, 220 * s,
                                                                   180 * s)
            + p.robot(x + 260 * s, y + 200 * s, 70 * s)
            + [p.dial(x + (70 + 50 * i) * s, y + 380 * s, 16 * s) for i in range(3)])


# Flags whose change a view shows wherever it draws the changed thing.
BATTERY_TAKEN, MAGNIFIER_TAKEN, LAMP_TAKEN = 87, 83, 84
GLASS_DOOR_UNLOCKED, CUPBOARD_KEY_IN, LEVER_TAKEN = 109, 115, 85
CABINET_KEY_IN, TONIC_TAKEN, JAR_TAKEN, BIG_BATTERY_TAKEN = 112, 90, 91, 88
FLASK_TAKEN, CLASP_THAWED, ALCOVE_LIT, ORB_TAKEN = 89, 110, 111, 94
TREE_BLOOMED, TREE_FRUITED, GOLD_KEY_TAKEN, GOLDEN_ORB_TAKEN = 116, 117, 80, 95


def robot_emptied(x, y, s):
    """The robot with its hatch left open and empty, over the one drawn shut."""
    return follows("RobotOpen", (x - 10, y - s * 0.25, s * 1.05, s * 1.75),
                   p.robot(x, y, s, hatch_open=True), [BATTERY_TAKEN])


def tv_cabinet_opened(x, y, w, h):
    return follows("CabinetOpen", (x - 70, y - 20, w + 140, h + 40), p.cabinet_open(x, y, w, h),
                   [LAMP_TAKEN])


hub(1, "living", p.room() + [p.painting(180, 170, 300, 300)], (4, 2), [
    Control("TvCorner", stage(17), (560, 300, 340, 460), tv_corner(560, 300)),
    Control("Painting", stage(10), (170, 160, 320, 320)),
], overlays=[tv_cabinet_opened(560, 600, 340, 160), robot_emptied(820, 500, 70)])

view(17, "living", p.backdrop() + [rect(0, 900, 1080, 260, p.FLOOR, None)], [
    Control("Cabinet", M("Idou6qz"), (140, 600, 800, 300),
            [p.cabinet(140, 600, 800, 300), p.plate(420, 630, 240, 100, screws_at_ends=True),
             *centred_glyphs("CH", 540, 680, 50, INK, 8),
             *[p.dial(380 + 160 * i, 810, 50) for i in range(3)]]),
    Control("Screen", stage(21), (160, 180, 520, 380), p.tv(160, 200, 520, 360)),
    Control("Robot", M("Idou3qz"), (720, 250, 240, 340), p.robot(740, 330, 200)),
    back(stage(1)),
], overlays=[tv_cabinet_opened(140, 600, 800, 300), robot_emptied(740, 330, 200)])
TV_21 = (120, 180, 840, 640)
view(21, "living", p.backdrop() + p.tv(*TV_21, snow=True),
     [plain_thing("Snow", TV_21, texts.TV_SNOW), back(stage(17))])


def lock_panel(plate_code=None, width=840):
    # The box's instructions are written over the top of the view, so its plate sits inside
    # the panel, under them.
    out = p.backdrop(WOOD, WOOD_LIGHT) + [rect(540 - width / 2, 200, width, 620, WOOD_LIGHT,
                                               OUTLINE, 8, r=30)]
    if plate_code:
        out += [p.plate(430, 225, 220, 110, screws_at_ends=True),
                *centred_glyphs(plate_code, 540, 280, 50, INK, 8)]
    return out


CHECK_BOX = (400, 700, 280, 150)


def row_of(n, top, size=150, gap=20, groups=None):
    """n button boxes in a row, centred; `groups` splits them with wider gaps (pairs)."""
    extra = 40 if groups else 0
    width = n * size + (n - 1) * gap + (n // (groups or n) - 1) * extra
    x = 540 - width / 2
    out = []
    for i in range(n):
        out.append((x, top, size, size))
        x += size + gap + (extra if groups and (i + 1) % groups == 0 else 0)
    return out


# The symbol buttons of each box, left to right (position 0 first).
BOX_BUTTONS = {
    "EndBoxAnswer": row_of(4, 380, 160),
    "KitchenBox1Answer": row_of(6, 370, 130, 16),
    "KitchenBox2Answer": row_of(6, 370, 130, 10, 2),
    "TvBoxAnswer": row_of(3, 380, 170, 60),
}


def plates_under(kind):
    """Plates numbered 1..n under a box's buttons, like the hooks over the mugs."""
    out = []
    for i, (x, y, w, h) in enumerate(BOX_BUTTONS[kind]):
        out += [rect(x + w / 2 - 30, y + h + 16, 60, 60, BRASS, OUTLINE, 4, r=8),
                *centred_glyphs(str(i + 1), x + w / 2, y + h + 46, 34, INK, 5)]
    return out


def check_button(kind):
    return Control("Check", kind + ".AnswerButton", CHECK_BOX,
                   [rect(410, 710, 260, 130, GOLD, OUTLINE, 6, r=40),
                    *p.keyhole(540, 765, 40, SHADOW)],
                   remark=texts.END_BOX_SHUT if kind == "EndBoxAnswer" else texts.BOX_SHUT)


view(18, "living", lock_panel("CH"), [check_button("TvBoxAnswer"), back(stage(17))], box="tv",
     role="lock")
view(19, "living", p.backdrop() + p.open_box(180, 300, 600, 500), [
    Control("Lamp", M("Item3get1qz"), (380, 480, 220, 160),
            [rect(400, 540, 120, 60, STEEL, OUTLINE, 5, r=12), circle(540, 570, 40, "#FFF3B0"),
             rect(420, 600, 30, 40, STEEL_DARK)]),
    back(stage(17))], role="before")
view(20, "living", p.backdrop() + p.open_box(180, 300, 600, 500), [back(stage(17))],
     role="after")
# The battery lies small in its clip, drawn with the robot; the robot stands clear of the
# back arrow's band. Taking it also moves the room on to the empty hatch, so the battery is
# not still there when its close-up closes.
ROBOT_TOP = 180
view(6, "living", p.backdrop() + p.robot(290, ROBOT_TOP, 500, hatch_open=True, battery=True), [
    Control("Battery", M("Item5get1qz"), (400, ROBOT_TOP + 290, 200, 130), then=stage(7)),
    back(stage(17))], role="before")
view(7, "living", p.backdrop() + p.robot(290, ROBOT_TOP, 500, hatch_open=True),
     [back(stage(17))], role="after")
view(10, "living", p.backdrop(), [
    Control("SwingAside", stage(26), (200, 140, 680, 720), p.painting(240, 180, 600, 640, askew=4,
                                                                          hinge=True)),
    back(stage(1))])
view(26, "living", p.backdrop() + [rect(150, 200, 780, 720, SHADOW, OUTLINE, 8, r=20)]
     + p.painting(-500, 140, 560, 740, askew=-6),
     [check_button("EndBoxAnswer"), back(stage(10))], box="end", role="lock")
view(27, "living", p.backdrop() + [rect(150, 120, 780, 780, SHADOW, OUTLINE, 8, r=20)], [
    Control("Passage", M("GameEnding2"), (330, 200, 420, 680),
            p.stairs(330, 200, 420, 680, steps=7) + [circle(540, 240, 30, "#FFF3B0", None,
                                                            opacity=0.6)]),
    back(stage(1))], role="exit")

hub(2, "living", p.room() + p.window(480, 160, 260, 330, moon_at=(0.8, 0.2)) + p.table(520, 600, 380, 160), (1, 3), [
    Control("Doorway", stage(59), (180, 250, 260, 510), p.doorway(180, 250, 240, 510)),
    Control("Window", stage(5), (480, 160, 240, 330)),
    Control("Curtain", M("Idou9qz"), (740, 130, 170, 440), p.curtain(740, 140, 150, 420)),
    Control("Drawer", M("Idou7qz"), (560, 620, 300, 130),
            [rect(560, 636, 300, 80, WOOD), circle(710, 676, 14, GOLD)]),
], overlays=[follows("DrawerOpen", (540, 620, 340, 140), p.drawer_out(560, 640, 300, 80),
                     [MAGNIFIER_TAKEN])])
WINDOW_5 = (150, 120, 780, 760)
view(5, "living", p.backdrop() + p.window(*WINDOW_5, rain=True, moon_at=(0.8, 0.2))
     + [poly([(200, 800), (540, 600), (880, 800)], GLASS, OUTLINE, 6, opacity=0.5)],
     [plain_thing("Rain", WINDOW_5, texts.RAIN), back(stage(2))])
SILL = p.window(200, 120, 680, 560) + [rect(140, 680, 800, 60, WOOD_LIGHT)] + p.curtain(
    40, 100, 150, 700)
view(33, "living", p.backdrop() + SILL, [
    Control("Can", M("Item2get1qz"), (560, 520, 260, 170),
            [rect(600, 560, 160, 120, CAN, OUTLINE, 6, r=20),
             line(760, 590, 820, 540, CAN_DARK, 18),
             path("M620 560 q60 -60 120 0", None, CAN_DARK, 10)]),
    back(stage(2))], role="before")
view(34, "living", p.backdrop() + SILL, [back(stage(2))], role="after")


def drawer_open(with_magnifier):
    out = p.backdrop() + [rect(140, 300, 800, 500, WOOD), rect(180, 340, 720, 420, SHADOW),
                          rect(140, 760, 800, 100, WOOD_LIGHT), circle(540, 810, 20, GOLD)]
    return out


view(24, "living", drawer_open(True), [
    Control("Magnifier", M("Item3get2qz"), (360, 420, 330, 240),
            [circle(460, 520, 80, "#8A7A5A"), circle(460, 520, 55, "#6A5A3A", None),
             line(520, 580, 640, 640, WOOD, 30), circle(420, 500, 16, "#7A6A4A", None)]),
    back(stage(2))], role="before")
view(25, "living", drawer_open(False), [back(stage(2))], role="after")


def vase_art(x, y, w, h, dry):
    return p.vase(x, y, w, h, water=not dry, cork_top=not dry)


hub(3, "living", p.room(), (2, 4), [
    Control("FrontDoor", stage(35), (170, 190, 280, 570), p.door(180, 200, 260, 560)),
    Control("GlassDoor", stage(37), (630, 190, 280, 570), p.glass_door(640, 200, 260, 560)),
    Control("Vase", M("Idou5qz"), (470, 440, 140, 320), vase_art(490, 470, 100, 280, dry=False)),
], overlays=[Overlay("Kesi1", (470, 440, 140, 320), p.room()[:0] + vase_art(490, 470, 100, 280,
                                                                             dry=True)),
             follows("GlassDoorOpen", (640, 200, 260, 560),
                     p.greenhouse_beyond(640, 200, 260, 560)
                     + p.door_ajar(640, 200, 260, 560, None, GLASS), [GLASS_DOOR_UNLOCKED])])
view(35, "living", p.lock_zoom("star"), [
    Control("Lock", M("Item1use1qz"), (340, 180, 400, 700), remark=texts.LOCKED_STAR),
    back(stage(3))], role="lock")
view(36, "living", p.backdrop(WOOD, WOOD_LIGHT) + [rect(150, 80, 780, 860, NIGHT)]
     + p.night_sky(150, 80, 780, 860, 14, 2) + [p.moon(780, 200, 50)], [
    Control("Path", M("GameEnding1"), (300, 420, 480, 520),
            [poly([(480, 440), (600, 440), (780, 940), (300, 940)], "#9A8A6A", OUTLINE, 6),
             *p.leaves(240, 940, 90, 4), *p.leaves(860, 940, 90, 4)]),
    back(stage(3))], role="exit")


def key_left_in(n, kind, flag):
    """A lock zoom's key, drawn in the keyhole once the lock has taken it."""
    colour = {"brass": BRASS, "silver": SILVER, "star": GOLD}[kind]
    return follows("KeyInLock", (380, 110, 320, 400),
                   p.key_in_lock(540, 440, 240, colour, star_head=kind == "star"), [flag])


view(37, "living", p.lock_zoom("silver"), [
    Control("Lock", M("Item1use2qz"), (340, 180, 400, 700), remark=texts.LOCKED_SILVER),
    back(stage(3))], role="lock", overlays=[key_left_in(37, "silver", GLASS_DOOR_UNLOCKED)])
# The whole vase, neck and body: water is poured wherever the vase is tapped.
VASE_8 = (320, 110, 440, 830)
view(8, "living", p.backdrop(), [
    Control("VaseMouth", M("Item7use1qz"), VASE_8, remark=texts.DRY_VASE),
    back(stage(3))],
    role="before", texts=[Lines("Glaze", (390, 640, 300, 60), texts.VASE_GLAZE,
                                (0.95, 0.92, 0.85, 1))])
VIEWS[8].art = p.backdrop() + p.vase(340, 180, 400, 760, water=False, cork_top=False,
                                     handle=True) + [rect(390, 640, 300, 60, "#2E5E7E", OUTLINE,
                                                          4, r=10)]
view(9, "living", p.backdrop() + p.vase(340, 240, 400, 700, water=True, cork_top=True), [
    Control("Cork", M("Idou8qz"), (440, 140, 200, 200)), back(stage(3))])


def cork(with_screwdriver):
    out = p.backdrop() + [ellipse(540, 640, 260, 160, "#C89A5E"), ellipse(540, 600, 260, 120,
                                                                          "#D8AA6E")]
    return out


view(30, "living", cork(True), [
    Control("Screwdriver", M("Item8get1qz"), (440, 200, 200, 420),
            [rect(525, 420, 30, 200, STEEL), rect(500, 220, 80, 210, RED, OUTLINE, 6, r=16)]),
    back(M("Idou5qz"))], role="before")
view(31, "living", cork(False) + [rect(530, 560, 20, 30, SHADOW, None)], [back(M("Idou5qz"))],
     role="after")

GAP = (330, 360, 100, 160)
hub(4, "living", p.room() + p.arch(170, 250, 230, 510) + p.shelf_books(430, 180, 260, 580, seed=2),
    (3, 1), [
    Control("Arch", stage(80), (160, 240, 250, 520)),
    Control("ShelfGap", M("Idou4qz"), (560, 330, 130, 190),
            [rect(580, 370, 70, 150, SHADOW, OUTLINE, 4)]),
    Control("Diary", stage(13), (430, 50, 260, 130),
            [rect(460, 130, 200, 48, "#6E2A36", OUTLINE, 6, r=6), rect(470, 140, 180, 10,
                                                                        PAPER, None)]),
    Control("Mugs", M("Item6use2qz"), (710, 420, 210, 200),
            p.trolley(720, 520, 190, 230)
            + [p.mug(730 + 58 * i, 472 + 0, 40) for i in range(3)]
            + [p.mug(730 + 58 * i, 602, 40) for i in range(3)]),
])


def shelf_close(box):
    out = p.backdrop() + p.shelf_books(120, 140, 840, 780, seed=4)
    out.append(rect(430, 420, 220, 200, SHADOW, OUTLINE, 6))
    return out


view(11, "living", shelf_close(True), [
    Control("Box", M("Item9get1qz"), (420, 420, 240, 200),
            [rect(440, 460, 200, 140, WOOD_LIGHT, OUTLINE, 6, r=8),
             *[circle(x, y, 10, STEEL) for x in (460, 620) for y in (480, 580)]]),
    back(stage(4))], role="before")
view(12, "living", shelf_close(False), [back(stage(4))], role="after")


def diary(page, turn_to):
    corner = (820, 820, 150, 150) if page == 1 else (110, 820, 150, 150)
    cx = corner[0] + 75
    fold = (poly([(cx + 40, 840), (cx + 40, 950), (cx - 70, 950)], CREAM, OUTLINE, 5) if page == 1
            else poly([(cx - 40, 840), (cx - 40, 950), (cx + 70, 950)], CREAM, OUTLINE, 5))
    lines = texts.DIARY_1 if page == 1 else texts.DIARY_2
    view(12 + page, "living", p.backdrop() + p.book_open(120, 100, 840, 860), [
        Control("PageTurn", stage(turn_to), corner, [fold]), back(stage(4))],
        texts=[Lines("Page", (170, 150, 740, 640), lines)])


diary(1, 14)
diary(2, 13)

# The mugs carry the colour box's code, so they are drawn as large as the row allows, their
# signs big enough to be read on a phone.
MUG = 110
HOOKS = [(78 + 155 * i, 420) for i in range(6)]


def mugs_view(hot):
    out = p.backdrop() + [rect(60, 300, 960, 40, WOOD_LIGHT)]
    for i, (x, y) in enumerate(HOOKS):
        out += [line(x + MUG / 2, 340, x + MUG / 2, 380, STEEL_DARK, 8)]
        out += centred_glyphs(str(i + 1), x + MUG / 2, 280, 50, CREAM, 7)
    return out


def mug_row(hot):
    out = []
    for i, (x, y) in enumerate(HOOKS):
        name = clues.HOT_MUGS[i]
        colour = clues.colour_of(name) if hot else "#F4F1EA"
        motif = p.motif(clues.motif_of(name), x + MUG / 2, y + MUG * 0.55, 36) if hot else None
        out += p.mug(x, y, MUG, colour, motif)
    if hot:  # the lamp hanging over the shelf that lights them
        out += [line(540 + dx, 180, 540 + dx * 1.8, 225, "#FFE680", 6)
                for dx in (-40, -20, 0, 20, 40)]
        out += [line(540, 0, 540, 80, STEEL_DARK),
                poly([(500, 80), (580, 80), (612, 140), (468, 140)], BRASS),
                circle(540, 150, 20, "#FFF3B0")]
    return out


for n, hot in ((15, False), (16, True)):
    view(n, "living", mugs_view(hot), [
        Control("Mugs", M("Item6use2qz"), (60, 380, 960, 260), mug_row(hot)), back(stage(4))],
        role="after" if hot else "zoom")

# ---- kitchen --------------------------------------------------------------------------------
KITCHEN_WALL = "#4E5A6B"


def kitchen():
    return p.room(KITCHEN_WALL, rug="#3E5E5E") + p.tiles(170, 300, 740, 280)


MARK_COLOURS = [c for _, _, c, _ in clues.COLOURS[1:7]]
hub(59, "kitchen", kitchen() + p.counter(170, 600, 740, 160), (65, 60), [
    Control("ColourBox", M("Idou13qz"), (190, 430, 320, 170),
            p.box_on_counter(200, 460, 300, 130, "#5E4E7E", 6, MARK_COLOURS)),
    Control("DigitBox", M("Idou14qz"), (550, 430, 340, 170),
            p.box_on_counter(560, 460, 320, 130, "#3E5E5E", 6)),
    Control("Oven", stage(74), (600, 610, 290, 150),
            [rect(610, 620, 270, 130, STEEL, OUTLINE, 6, r=8), rect(640, 650, 210, 80, INK)]),
], overlays=[follows("ColourBoxOpen", (190, 360, 320, 240),
                     p.box_opened_on_counter(200, 460, 300, 130, "#5E4E7E"), [JAR_TAKEN]),
             follows("DigitBoxOpen", (550, 360, 340, 240),
                     p.box_opened_on_counter(560, 460, 320, 130, "#3E5E5E"), [BIG_BATTERY_TAKEN])])
def colons_between_pairs(kind):
    """The timer's colons, between the pairs of a box's buttons."""
    out = []
    buttons = BOX_BUTTONS[kind]
    for left_box, right_box in zip(buttons[1::2], buttons[2::2]):
        x = (left_box[0] + left_box[2] + right_box[0]) / 2
        y = left_box[1] + left_box[3] / 2
        out += [circle(x, y - 30, 10, INK), circle(x, y + 30, 10, INK)]
    return out


WIDE_PANEL = 960  # six buttons in a row
view(62, "kitchen", lock_panel(width=WIDE_PANEL) + plates_under("KitchenBox1Answer"),
     [check_button("KitchenBox1Answer"), back(stage(59))],
     box="colour", role="lock")
view(66, "kitchen", lock_panel(width=WIDE_PANEL) + colons_between_pairs("KitchenBox2Answer"),
     [check_button("KitchenBox2Answer"), back(stage(59))], box="digit", role="lock")
for n, kind, what in ((63, "Item7get1qz", "jar"), (67, "Item5get2qz", "battery")):
    inner = ([rect(460, 460, 160, 200, CLEAR_GLASS, OUTLINE, 6, r=30, opacity=0.3),
              line(484, 490, 484, 630, "#FFFFFF", 8), line(598, 500, 598, 550, "#FFFFFF", 6),
              rect(470, 440, 140, 30, STEEL)] if what == "jar"
             else p.battery_cell(400, 500, 260, 140, big=True))
    view(n, "kitchen", p.backdrop(KITCHEN_WALL) + p.open_box(180, 300, 620, 500,
                                                             "#5E4E7E" if n == 63 else "#3E5E5E"),
         [Control("Jar" if what == "jar" else "Battery", M(kind), (380, 420, 320, 270), inner),
          back(stage(59))], role="before")
    view(n + 1, "kitchen", p.backdrop(KITCHEN_WALL) + p.open_box(
        180, 300, 620, 500, "#5E4E7E" if n == 63 else "#3E5E5E"), [back(stage(59))], role="after")
OVEN_74 = (190, 200, 700, 700)
view(74, "kitchen", p.backdrop(KITCHEN_WALL) + p.oven(*OVEN_74),
     [plain_thing("Oven", OVEN_74, texts.OVEN), back(stage(59))])

def cupboard_round_the_corner(side):
    """The corner of the wall with the cupboards, seen at the edge of its neighbours, so that
    the kitchen reads as four walls: the upper cupboard's end and the lower one's, just past
    the arrow towards it."""
    w = 110
    x = 1080 - w if side == "right" else 0
    inner = x + 12 if side == "right" else x
    knob = inner + 30 if side == "right" else inner + w - 42
    return [rect(x, 150, w, 250, WOOD), rect(inner, 162, w - 12, 226, WOOD_LIGHT, OUTLINE, 4),
            circle(knob, 275, 10, GOLD),
            rect(x, 520, w, 240, WOOD), rect(inner, 532, w - 12, 216, WOOD_LIGHT, OUTLINE, 4)]


# The note is big enough to read from the room: it is the clue that the can wants rain.
hub(60, "kitchen", kitchen() + [rect(185, 300, 290, 140, PAPER, OUTLINE, 4)]
    + cupboard_round_the_corner("right"), (59, 61), [
    Control("Faucet", M("Item7use2qz"), (170, 440, 440, 320), p.sink(180, 500, 420, 260)),
    Control("Fridge", stage(69), (650, 190, 260, 570), p.fridge(660, 200, 240, 560)),
], texts=[Lines("Note", (192, 312, 276, 116), [texts.Text(t.en, t.ja, t.ko, 27)
                                               for t in texts.SINK_NOTE])])
view(73, "kitchen", p.backdrop(KITCHEN_WALL) + p.tiles(100, 100, 880, 400)
     + [rect(130, 120, 560, 220, PAPER, OUTLINE, 4)], [
    Control("Faucet", M("Item7use2qz"), (140, 380, 800, 560), p.sink(150, 520, 780, 400,
                                                                     running=True)),
    back(stage(60))], texts=[Lines("Note", (140, 150, 540, 160), texts.SINK_NOTE)])
FRIDGE_69 = (250, 120, 460, 820)
view(69, "kitchen", p.backdrop(KITCHEN_WALL) + p.fridge(*FRIDGE_69, opened=True),
     [plain_thing("Fridge", FRIDGE_69, texts.FRIDGE), back(stage(60))])

hub(61, "kitchen", kitchen(), (60, 65), [
    Control("Upper", M("Idou15qz"), (190, 140, 460, 270), p.cabinet(200, 150, 440, 250)),
    Control("Lower", stage(72), (190, 510, 460, 250), p.cabinet(200, 520, 440, 240) + [
        circle(420, 640, 16, BRASS)]),
    Control("Card", stage(76), (710, 240, 200, 250),
            p.paper(720, 260, 180, 220, lines=5) + [circle(810, 270, 10, RED)]),
], overlays=[follows("LowerKey", (390, 580, 60, 70), p.key_in_lock(420, 640, 60, BRASS),
                     [CUPBOARD_KEY_IN], [LEVER_TAKEN]),
             follows("LowerOpen", (140, 500, 560, 280), p.cabinet_open(200, 520, 440, 240)
                     + p.key_in_lock(660, 640, 60, BRASS), [LEVER_TAKEN])])


def cupboard(lit):
    out = p.backdrop(KITCHEN_WALL) + p.open_box(120, 200, 660, 600)
    return out


for n, lit in ((75, False), (79, True)):
    view(n, "kitchen", cupboard(lit), [
        Control("Timer", M("Idou16qz"), (400, 380, 260, 280), p.timer(420, 400, 220, 240, lit=lit,
                                                                       digits=None)),
        back(stage(61))], role="after" if lit else "zoom")
for n, lit in ((78, False), (77, True)):
    controls = [back(M("Idou20qz"))]
    if not lit:
        # The whole timer: the battery is tried on it, not only on its open compartment.
        controls.insert(0, Control("Compartment", M("Item5use1qz"), (140, 120, 800, 800),
                                   remark=texts.EMPTY_COMPARTMENT))
    view(n, "kitchen", p.backdrop(KITCHEN_WALL) + p.timer(140, 120, 800, 800, lit=lit,
                                                          digits=clues.TIMER_DISPLAY,
                                                          open_compartment=not lit),
         controls, role="before" if not lit else "after")
view(72, "kitchen", p.lock_zoom("brass"), [
    Control("Lock", M("Item1use4qz"), (340, 180, 400, 700), remark=texts.LOCKED_BRASS),
    back(stage(61))], role="lock", overlays=[key_left_in(72, "brass", CUPBOARD_KEY_IN)])
for n, lever in ((70, True), (71, False)):
    controls = [back(stage(61))]
    if lever:
        controls.insert(0, Control("Lever", M("Item4get2qz"), (300, 480, 480, 200),
                                   [rect(320, 560, 380, 40, STEEL, OUTLINE, 6, r=16),
                                    rect(680, 520, 80, 120, RED, OUTLINE, 6, r=20)]))
    view(n, "kitchen", p.backdrop(KITCHEN_WALL) + p.open_box(120, 300, 660, 500), controls,
         role="before" if lever else "after")
view(76, "kitchen", p.backdrop(KITCHEN_WALL) + p.paper(140, 140, 800, 700), [back(stage(61))],
     texts=[Lines("Card", (180, 200, 720, 560), texts.RECIPE_CARD)])

hub(65, "kitchen", p.room(KITCHEN_WALL, rug="#3E5E5E") + cupboard_round_the_corner("left"),
    (61, 59), [
    Control("Doorway", stage(2), (190, 250, 260, 510), p.doorway(200, 250, 240, 510)),
    Control("CellarDoor", stage(115), (610, 190, 290, 570),
            p.door(620, 200, 270, 560, "#5A4030")),
])

# ---- basement --------------------------------------------------------------------------------
CELLAR_WALL, CELLAR_FLOOR = "#4A4450", "#2E2A30"


def cellar():
    return p.room(CELLAR_WALL, CELLAR_FLOOR, stripes=False, rug=None) + [
        rect(0, 60 + 90 * r, 1080, 4, "#3E3844", None) for r in range(8)]


def cellar_zoom():
    return p.backdrop(CELLAR_WALL, "#3E3844")


hub(115, "basement", cellar(), (118, 116), [
    Control("Machine", M("Idou21qz"), (230, 240, 620, 520),
            p.machine(240, 250, 600, 500, lamp_on=True)),
], overlays=[Overlay("Kesi2", (710, 470, 80, 80), [circle(732, 500, 24, RED)]),
             follows("DomeOpen", (300, 40, 640, 420), p.dome_lifted(240, 250, 600, 500),
                     [FLASK_TAKEN])])

POWERED_LAMP = (760, 240)


def machine_front(lamp_on):
    return cellar_zoom() + [rect(100, 150, 880, 780, STEEL, OUTLINE, 8, r=30),
                            circle(POWERED_LAMP[0] + 100, POWERED_LAMP[1], 36,
                                   GREEN_LAMP if lamp_on else RED)]


def battery_box(x, y, filled):
    out = [rect(x, y, 320, 260, STEEL_DARK, OUTLINE, 6, r=16)]
    out += centred_glyphs("6 V", x + 160, y + 40, 40, CREAM, 6)
    if filled:
        out += p.battery_cell(x + 40, y + 90, 240, 130, big=True)
    else:
        out.append(rect(x + 30, y + 80, 260, 150, SHADOW))
    return out


def pump_section(x, y, lever):
    out = [rect(x, y, 360, 400, STEEL_DARK, OUTLINE, 6, r=16), *p.tube(x + 60, y + 40, 70, 300),
           *p.tube(x + 230, y + 40, 70, 300), circle(x + 180, y + 360, 26, SHADOW)]
    if lever:
        out.append(line(x + 180, y + 360, x + 300, y + 260, RED, 22))
    return out


view(104, "basement", machine_front(False), [
    Control("Compartment", M("Item5use2qz"), (140, 480, 340, 300), battery_box(150, 500, False),
            remark=texts.EMPTY_COMPARTMENT),
    Control("PumpSection", M("Idou22qz"), (560, 300, 380, 440), pump_section(570, 320, True)),
    back(stage(115))], overlays=[Overlay("Kesi3", (720, 560, 180, 150),
                                         [rect(720, 560, 180, 150, STEEL_DARK, None),
                                          circle(750, 680, 26, SHADOW)])])
view(105, "basement", machine_front(True) + battery_box(150, 500, True), [
    Control("PumpSection", M("Idou23qz"), (560, 300, 380, 440), pump_section(570, 320, True)),
    back(stage(115))], overlays=[Overlay("Kesi4", (720, 560, 180, 150),
                                         [rect(720, 560, 180, 150, STEEL_DARK, None),
                                          circle(750, 680, 26, SHADOW)])])
view(107, "basement", machine_front(True) + battery_box(250, 350, True)
     + [circle(860, 240, 70, "#CFF7D0", None, opacity=0.4)], [back(M("Idou24qz"))],
     role="after")


def pump_view(powered, lever, dome_open=False, flask=False, balls_drawn=False):
    out = cellar_zoom() + [rect(120, 120, 840, 840, STEEL, OUTLINE, 8, r=30),
                           circle(880, 180, 30, GREEN_LAMP if powered else RED)]
    out += p.tube(TUBE_X[0] - 60, TUBE_TOP, 120, TUBE_H) + p.tube(TUBE_X[1] - 60, TUBE_TOP, 120,
                                                                     TUBE_H)
    # The tubes' numbers beside them, clear of the dome.
    out += centred_glyphs("1", TUBE_X[0] - 110, TUBE_TOP + 80, 50, INK, 7)
    out += centred_glyphs("2", TUBE_X[1] + 110, TUBE_TOP + 80, 50, INK, 7)
    if dome_open:
        out += [path("M380 150 A160 90 0 0 1 700 150 Z", SHADOW),
                poly([(700, 150), (760, 60), (820, 80), (760, 160)], GLASS, OUTLINE, 6,
                     opacity=0.6)]
    else:
        out.append(path("M380 150 A160 90 0 0 1 700 150 Z", GLASS, OUTLINE, 6, opacity=0.6))
    if flask:
        pass
    if balls_drawn:
        out += [circle(x, TUBE_TOP + TUBE_H - 50, 40, GOLD) for x in TUBE_X]
    out += [rect(170, 800, 180, 120, STEEL_DARK, OUTLINE, 6, r=12)]  # the socket block
    if lever:
        out.append(circle(260, 860, 30, SHADOW))
    else:
        out.append(circle(260, 860, 30, SHADOW))
    return out


TUBE_X = (420, 660)
TUBE_TOP, TUBE_H = 200, 680
PUMP_LINE_Y = 520  # the red line in picture units


def lever_art():
    return [line(260, 860, 380, 740, RED, 26), circle(380, 740, 30, RED), circle(260, 860, 24,
                                                                                  STEEL)]


view(108, "basement", pump_view(False, False), [
    Control("Socket", M("Item4use1qz"), (160, 790, 200, 140)), back(M("Idou24qz"))],
    role="before")
view(109, "basement", pump_view(False, True) + lever_art() + [
    circle(x, TUBE_TOP + TUBE_H - 50, 40, GOLD) for x in TUBE_X], [back(M("Idou24qz"))],
    role="after")
view(110, "basement", pump_view(True, False), [
    Control("Socket", M("Item4use1qz"), (160, 790, 200, 140)), back(M("Idou24qz"))],
    role="before")
SWITCH_BOX = (760, 780, 180, 160)
PUMP_ON_TUBE_2 = 122


def red_line_plate():
    return rect(440, PUMP_LINE_Y - 70, 200, 54, CREAM, OUTLINE, 4, r=8)


def tube_chosen(n):
    """The tube the valve switch feeds, ringed in gold with its number lit, so that which float
    the lever lifts does not hang on reading the knob."""
    x = TUBE_X[n - 1]
    label_x = x - 110 if n == 1 else x + 110
    art = [rect(x - 72, TUBE_TOP - 12, 144, TUBE_H + 24, None, GOLD, 12, r=72),
           circle(label_x, TUBE_TOP + 80, 44, GOLD, OUTLINE, 5)]
    art += centred_glyphs(str(n), label_x, TUBE_TOP + 80, 50, INK, 7)
    art += [red_line_plate()]  # the plate over the tubes stays on top of the ring
    box = (min(x - 80, label_x - 50), TUBE_TOP - 20, abs(label_x - x) + 130, TUBE_H + 40)
    if n == 1:
        return follows("Tube1Chosen", box, art, [], [PUMP_ON_TUBE_2])
    return follows("Tube2Chosen", box, art, [PUMP_ON_TUBE_2])
view(111, "basement", pump_view(True, True) + [
    rect(TUBE_X[0] - 100, PUMP_LINE_Y - 5, TUBE_X[1] - TUBE_X[0] + 200, 10, RED, None),
    red_line_plate()] + p.switch_marks(850, 860), [
    Control("PumpLever", "Ponpu.BallUp", (180, 640, 260, 300), lever_art()),
    Control("PumpSwitch", "ImageDel.Del4", SWITCH_BOX, p.switch_lever(850, 860, 2)),
    back(M("Idou24qz"))], overlays=[Overlay("Kesi5", (780, 790, 140, 140),
                                            p.switch_lever(850, 860, 1)),
                                    *[tube_chosen(n) for n in (1, 2)]],
    texts=[Lines("Plate", (440, PUMP_LINE_Y - 70, 200, 54), texts.RED_LINE_PLATE)])
view(112, "basement", pump_view(True, True, dome_open=True, balls_drawn=True) + lever_art(),
     [back(M("Idou24qz"))], role="after")
view(113, "basement", pump_view(True, True, dome_open=True, balls_drawn=True) + lever_art(), [
    Control("Flask", M("Item6get2qz"), (460, 40, 200, 200),
            [rect(500, 90, 80, 130, SILVER, OUTLINE, 6, r=20), rect(510, 60, 60, 36, RED, OUTLINE,
                                                                   5, r=6),
             path("M520 50 q-15 -20 0 -40", None, CREAM, 5)])], role="before")
view(114, "basement", pump_view(True, True, dome_open=True, balls_drawn=True) + lever_art(),
     [back(M("Idou24qz"))], role="after")

hub(116, "basement", cellar(), (115, 117), [
    Control("Stairs", stage(65), (340, 190, 400, 570), p.stairs(350, 200, 380, 560, steps=7))])
WORKBENCH = (200, 560, 680, 200)
# The bench's grey box of screws stands on its top at the left (parts.workbench).
GREY_BOX = (WORKBENCH[0] + 40, WORKBENCH[1] - 60, 90, 60)
hub(117, "basement", cellar() + p.workbench(*WORKBENCH), (116, 118), [
    plain_thing("Workbench", (WORKBENCH[0], WORKBENCH[1] - 60, WORKBENCH[2],
                              WORKBENCH[3] + 60), texts.WORKBENCH),
    plain_thing("GreyBox", GREY_BOX, texts.GREY_BOX),
    Control("Note", stage(106), (540, 400, 220, 150), p.paper(560, 420, 180, 120, lines=3))])
view(106, "basement", cellar_zoom() + p.paper(140, 140, 800, 720), [back(stage(117))],
     texts=[Lines("Note", (180, 200, 720, 600), texts.WORKBENCH_NOTE)])
BOILER_118 = (200, 380, 300, 380)
CRATES_118 = [(620, 180, 120, 80), (760, 400, 110, 80), (640, 640, 200, 120)]
hub(118, "basement", cellar() + p.boiler(*BOILER_118) + [
    rect(600, 260, 300, 20, WOOD_LIGHT), rect(600, 480, 300, 20, WOOD_LIGHT)]
    + [a for box in CRATES_118 for a in p.crate(*box)],
    (117, 115), [plain_thing("Boiler", BOILER_118, texts.BOILER)]
    + [plain_thing("Crate%d" % (i + 1), box, texts.CRATES)
       for i, box in enumerate(CRATES_118)])

# ---- atrium ----------------------------------------------------------------------------------
ATRIUM_WALL, ATRIUM_FLOOR = "#3E4E5E", "#3A3040"


def atrium():
    return p.room(ATRIUM_WALL, ATRIUM_FLOOR, stripes=False, rug=None) + [
        rect(180, 40, 720, 260, NIGHT, OUTLINE, 6)] + p.night_sky(180, 40, 720, 260, 10, 4)


TREE = (540, 760, 360)


def tree_changed(fruit):
    spots = p.canopy_spots(*TREE)
    r = TREE[2] * 0.075
    art = []
    for x, y in spots:
        art += ([circle(x, y, r, GOLD, OUTLINE, 4), circle(x - r * 0.3, y - r * 0.3, r * 0.25,
                                                           CREAM, None)] if fruit
                else p.blossom(x, y, r * 1.2))
    xs, ys = [x for x, _ in spots], [y for _, y in spots]
    box = (min(xs) - 50, min(ys) - 50, max(xs) - min(xs) + 100, max(ys) - min(ys) + 100)
    if fruit:
        return follows("TreeFruit", box, art, [TREE_FRUITED])
    return follows("TreeBloom", box, art, [TREE_BLOOMED], [TREE_FRUITED])


hub(80, "atrium", atrium() + p.tree(*TREE, buds="#C8E0A0"), (84, 82), [
    Control("TreeFoot", stage(97), (400, 620, 280, 200),
            [ellipse(540, 760, 130, 40, SOIL)]),
    # The crack reads from here: a dark split in the root that runs off to the right.
    Control("Roots", stage(99), (720, 650, 200, 160),
            [path("M690 738 q90 20 200 66", None, WOOD, 60),
             path("M740 748 q44 0 100 26 q-44 18 -100 -8 Z", "#000000", OUTLINE, 3)]),
], overlays=[tree_changed(False), tree_changed(True)])
view(97, "atrium", p.backdrop(ATRIUM_WALL), [
    Control("Soil", M("Item2use2qz"), (140, 420, 800, 440), remark=texts.SOIL,
            item_remark=texts.SOIL_WITH_ITEM,
            art=[ellipse(540, 640, 380, 190, SOIL), ellipse(540, 640, 300, 140, "#4A3020", None),
             poly([(450, 640), (480, 120), (600, 120), (630, 640)], WOOD),
             path("M470 620 q-90 10 -170 70", None, WOOD, 28),
             path("M610 620 q90 10 170 70", None, WOOD, 28),
             path("M540 640 q0 40 -20 90", None, WOOD, 24)]),
    back(stage(80))])


def canopy(fruit):
    out = p.backdrop(ATRIUM_WALL) + p.night_sky(0, 0, 1080, 300, 10, 6)
    out += [circle(540, 560, 420, LEAF), circle(300, 520, 240, LEAF_LIGHT, None),
            circle(780, 520, 240, LEAF_LIGHT, None), rect(480, 880, 120, 280, WOOD)]
    for x, y in CANOPY:
        if fruit:
            out += [circle(x, y, 46, GOLD), path("M%g %g l10 -30" % (x, y - 46), None, WOOD, 8)]
        else:
            out += p.blossom(x, y, 56)
    if not fruit:  # petals drifting, so that the wait reads as a scene
        out += [ellipse(160 + i * 130, 980 + (i % 3) * 40, 16, 10, "#FFFFFF", OUTLINE, 3)
                for i in range(7)]
    return out


CANOPY = [(300, 420), (420, 300), (540, 240), (660, 300), (780, 420), (420, 560), (660, 580)]


def canopy_cover(i, fruit):
    x, y = CANOPY[i]
    box = (x - 70, y - 70, 140, 140)
    if fruit:
        art = [ellipse(x, y, 58, 66, "#6FA84A"), path("M%g %g q20 10 0 60" % (x - 10, y - 60),
                                                       None, "#4F8A3C", 6)]
    else:
        art = [ellipse(x, y + 6, 44, 58, "#8FBF5A"), path("M%g %g l0 -90" % (x, y - 50), None,
                                                           LEAF, 8),
               path("M%g %g q10 -40 0 -60" % (x, y + 40), None, "#6E9E3A", 5)]
    return Overlay("Bud%d" % (i + 1) if not fruit else "Pod%d" % (i + 1), box, art)


view(102, "atrium", canopy(False), [], role="animation",
     overlays=[canopy_cover(i, False) for i in range(7)])
view(103, "atrium", canopy(True), [], role="animation",
     overlays=[canopy_cover(i, True) for i in range(7)])


def panel_zoom(**kw):
    return p.backdrop(ATRIUM_WALL) + p.star_panel(190, 120, 700, 820, **kw)


PANEL_ZOOM = (190, 120, 700, 820)
STAR1, STAR2 = (250, 220, 240, 240), (560, 220, 240, 240)
# The doors' tap areas are the doors as the panel draws them, so that what lies in an open
# compartment is where the tap takes it.
DOOR1, DOOR2 = [tuple(round(v) for v in door) for _, door in p.panel_geometry(*PANEL_ZOOM)]
# Each star wakes with its own animation; a star that can be pressed now (awake, its
# compartment still holding its thing) carries a cue; a compartment once emptied stays open.
STAR_WAKES = (TREE_BLOOMED, TREE_FRUITED)
COMPARTMENT_EMPTIED = (GOLD_KEY_TAKEN, GOLDEN_ORB_TAKEN)


def panel_states(panel, drawn_open=(), cues=True):
    """The overlays of a star panel drawn at `panel`: each star awake once its animation has
    played, a cue on it while its compartment is still shut, each compartment open once
    emptied (those in `drawn_open` the view draws open itself)."""
    out = []
    for i, ((sx, sy, r), door) in enumerate(p.panel_geometry(*panel)):
        n = i + 1
        reach = r * 1.9
        star_box = (sx - reach, sy - reach, 2 * reach, 2 * reach)
        out.append(follows("Star%dAwake" % n, star_box, p.star_button(sx, sy, r, True),
                           [STAR_WAKES[i]]))
        if cues and n not in drawn_open:
            out.append(follows("Star%dCue" % n, star_box, p.press_cue(sx, sy, r),
                               [STAR_WAKES[i]], [COMPARTMENT_EMPTIED[i]]))
        if n not in drawn_open:
            dx, dy, dw, dh = door
            out.append(follows("Door%dOpen" % n, (dx - dw * 0.3, dy - 10, dw * 1.3 + 10, dh + 20),
                               p.panel_door_open(door), [COMPARTMENT_EMPTIED[i]]))
    return out


# The landing view glows as a whole (both animations end there); its stars say which woke.
view(98, "atrium", p.backdrop(ATRIUM_WALL), [
    Control("Panel", M("Idou19qz"), (180, 110, 720, 840),
            p.star_panel(190, 120, 700, 820, star1="dark", star2="dark", glow=True)),
    back(stage(82))], role="landing", overlays=panel_states(PANEL_ZOOM))
# A star pressed before it wakes and a door tapped while it is shut say so.
view(81, "atrium", panel_zoom(star1="dark", star2="dark"), [
    Control("Star1", M("StarBotton1qz"), STAR1, remark=texts.STAR_ASLEEP),
    Control("Door1", M("Idou17qz"), DOOR1, remark=texts.COMPARTMENT_SHUT), back(stage(82))],
    role="panel", overlays=panel_states(PANEL_ZOOM))
# The first star has nothing left to do here, but a press on it still gets an answer.
view(89, "atrium", panel_zoom(star1="dark", star2="dark"), [
    plain_thing("Star1", STAR1, texts.STAR_DONE),
    Control("Star2", M("StarBotton2qz"), STAR2, remark=texts.STAR_ASLEEP),
    Control("Door1", M("Idou17qz"), DOOR1, remark=texts.COMPARTMENT_SHUT),
    Control("Door2", M("Idou18qz"), DOOR2, remark=texts.COMPARTMENT_SHUT),
    back(stage(82))], role="panel", overlays=panel_states(PANEL_ZOOM))


def gold_key_large(box):
    """The gold key standing in its open compartment, as tall as the compartment allows and lit
    from behind, so that it reads at a glance on a phone."""
    x, y, w, h = box
    s = h - 30
    cx, cy = x + w / 2, y + h / 2
    key = p.key(cx - s * 0.5, cy - s * 0.17, s, GOLD, star_head=True)
    return ([rect(x + 14, y + 14, w - 28, h - 28, "#FFF3B0", None, r=8, opacity=0.4)]
            + [group(key, "rotate(90 %g %g)" % (cx, cy))])


for n, door, thing in ((87, 1, "key"), (95, 2, "orb")):
    kw = {"door%d" % door: True, "star1": "dark", "star2": "dark"}
    art_open = panel_zoom(**kw)
    box = DOOR1 if door == 1 else DOOR2
    inner = (gold_key_large(box) if thing == "key"
             else p.orb(box[0] + box[2] / 2, box[1] + box[3] / 2, 60, golden=True))
    states = panel_states(PANEL_ZOOM, drawn_open=(door,))
    view(n, "atrium", art_open, [
        Control("Key" if thing == "key" else "Orb",
                M("Item1get2qz" if thing == "key" else "Item10get2qz"), box, inner),
        back(stage(82))], role="before", overlays=states)
    # An open compartment leaves the panel at once: back to the panel's door closed again
    # would read as a tap that did nothing.
    view(n + 1, "atrium", art_open, [back(stage(82))], role="after",
         overlays=panel_states(PANEL_ZOOM, drawn_open=(door,)))


def roots(lit):
    out = p.backdrop(ATRIUM_FLOOR_ZOOM, "#34304A") + [
        path("M0 400 q300 -60 540 40 q240 100 540 20 L1080 0 L0 0 Z", WOOD),
        path("M100 900 q200 -300 440 -360 q260 -40 440 360", None, WOOD, 60),
        ellipse(540, 720, 220, 110, "#000000" if not lit else "#3A3020")]
    if lit:
        out.append(ellipse(540, 720, 240, 130, "#FFF3B0", None, opacity=0.3))
    return out


ATRIUM_FLOOR_ZOOM = "#2E3A4A"
view(99, "atrium", roots(False), [
    Control("Crack", M("Item3use2qz"), (300, 600, 480, 240), remark=texts.DARK_CRACK),
    back(stage(80))])
view(100, "atrium", roots(True), [
    Control("Key", M("Item1get3qz"), (420, 640, 240, 160), p.key(450, 660, 180, BRASS)),
    back(stage(80))], role="before")
# The lit crack leaves the roots at once, for the same reason as the open compartments.
view(101, "atrium", roots(True), [back(stage(80))], role="after")

hub(82, "atrium", atrium(), (80, 83), [
    Control("StarPanel", M("Idou19qz"), (370, 330, 340, 400),
            p.star_panel(380, 340, 320, 380, star1="dark", star2="dark"))],
    overlays=panel_states((380, 340, 320, 380)))
hub(83, "atrium", atrium(), (82, 84), [
    Control("Arch", stage(4), (380, 300, 320, 460), p.arch(390, 310, 300, 450))])
hub(84, "atrium", atrium() + p.bench(220, 600, 420, 160), (83, 80), [
    Control("Chart", stage(85), (700, 320, 220, 260),
            [rect(710, 330, 200, 240, NIGHT, OUTLINE, 6), p.star(770, 400, 26, GOLD, None),
             p.star(850, 400, 26, GOLD, None), line(810, 560, 810, 460, LEAF, 10)]),
    Control("Bench", stage(86), (210, 500, 440, 270)),
])
view(85, "atrium", p.backdrop(ATRIUM_WALL) + [rect(120, 100, 840, 880, NIGHT, OUTLINE, 8)]
     + [p.star(400, 220, 40, GOLD, None), p.star(680, 220, 40, GOLD, None),
        line(540, 420, 540, 300, LEAF, 12), circle(540, 280, 70, LEAF, None)],
     [back(stage(84))], texts=[Lines("Chart", (170, 420, 740, 420), texts.STAR_CHART,
                                     (0.96, 0.92, 0.82, 1))])
BENCH_BOX = (600, 440, 90, 70)
view(86, "atrium", p.backdrop(ATRIUM_WALL) + p.bench(140, 520, 800, 300)
     + [rect(*BENCH_BOX, "#6E2A36", OUTLINE, 4, r=6)] + p.pot(260, 420, 120, 100),
     [plain_thing("BenchBox", BENCH_BOX, texts.BENCH_BOX),
      plain_thing("Pot", (260, 420, 120, 100)),
      back(stage(84))])

# ---- greenhouse ----------------------------------------------------------------------------
GREEN_WALL = "#2E3E40"


def greenhouse():
    out = [rect(0, 0, 1080, 1160, NIGHT, None)] + p.night_sky(0, 0, 1080, 760, 16, 8)
    out += [line(x, 0, x, 760, STEEL_DARK, 14) for x in range(0, 1081, 216)]
    out += [line(0, y, 1080, y, STEEL_DARK, 10) for y in (250, 500)]
    out.append(rect(0, 0, 1080, 760, GLASS, None, 0, opacity=0.18))
    out += [rect(0, 760, 1080, 400, "#3A3A30", None), rect(-10, 736, 1100, 30, STEEL_DARK)]
    return out


def potting_bench():
    out = [rect(180, 560, 720, 40, WOOD_LIGHT), rect(200, 600, 30, 160, WOOD),
           rect(850, 600, 30, 160, WOOD)]
    for i, x in enumerate((240, 420, 600, 760)):
        out += p.pot(x, 480, 100, 80, tall=(i == 2))
    return out


# The orb glows among the leaves of the tall pot until it is taken, so that the pot to look in
# can be seen from here.
ORB_GLOW = [circle(650, 440, 70, "#CFF3FF", None, opacity=0.35),
            circle(650, 440, 44, "#E8FBFF", None, opacity=0.5)] + p.orb(650, 448, 20)
hub(38, "greenhouse", greenhouse(), (43, 39), [
    Control("Roof", stage(45), (330, 40, 420, 200)),
    Control("Pots", M("Idou10qz"), (220, 330, 660, 270), potting_bench()),
], overlays=[follows("OrbGlow", (570, 360, 160, 160), ORB_GLOW
                     + p.leaves(650, 490, 50, 3), [], [ORB_TAKEN])])


def pot_close(orb):
    out = p.backdrop(GREEN_WALL) + p.pot(300, 640, 480, 320, plant=False)
    out += p.leaves(540, 660, 320, 7)
    return out


view(41, "greenhouse", pot_close(True), [
    Control("Orb", M("Item10get1qz"), (440, 420, 200, 200), p.orb(540, 540, 60)),
    back(stage(38))], role="before")
view(42, "greenhouse", pot_close(False), [back(stage(38))], role="after")
view(45, "greenhouse", p.night_sky(0, 0, 1080, 1160, 30, 9) + [
    line(x, 0, x + 200, 1160, STEEL_DARK, 18) for x in (-100, 300, 700)] + [p.moon(820, 260, 90)],
    [back(stage(38))])

ALCOVE_LEAVES = p.leaves(400, 770, 260, 5) + p.leaves(680, 770, 260, 5)
hub(39, "greenhouse", greenhouse(), (38, 40), [
    Control("Alcove", M("Idou12qz"), (300, 200, 480, 560),
            [rect(320, 220, 440, 540, SHADOW)] + ALCOVE_LEAVES)],
    overlays=[follows("AlcoveLit", (300, 200, 480, 580),
                      [rect(320, 220, 440, 540, "#4A4A3A"),
                       circle(540, 300, 76, "#FFF3B0", None, opacity=0.3)]
                      + p.orb(540, 300, 34) + ALCOVE_LEAVES, [ALCOVE_LIT])])


def alcove(lit):
    out = p.backdrop("#1A1A24" if not lit else "#4A4A3A", "#22222E" if not lit else "#5A5A48")
    out += [rect(440, 180, 200, 30, STEEL_DARK), line(540, 0, 540, 180, STEEL_DARK, 6)]
    return out


HOLDER = (420, 160, 240, 180)
view(52, "greenhouse", alcove(False), [
    Control("Holder", M("Item10use1qz"), HOLDER,
            [path("M460 210 A80 80 0 0 0 620 210", None, STEEL, 10)], remark=texts.EMPTY_HOLDER),
    back(stage(39))], role="before")
view(55, "greenhouse", alcove(True) + [path("M460 210 A80 80 0 0 0 620 210", None, STEEL, 10)]
     + p.orb(540, 240, 70), [back(M("Idou12qz"))], role="after")


def barrel_scene(lid, water=None, thaw=False):
    out = alcove(True) + [path("M460 210 A80 80 0 0 0 620 210", None, STEEL, 10)] + p.orb(
        540, 240, 50)
    out += [rect(60, 300, 200, 300, GLASS, OUTLINE, 6, opacity=0.5)]  # frosted panes
    out += [line(80 + 30 * i, 320, 110 + 30 * i, 360, CREAM, 4) for i in range(5)]
    out += p.thermometer(880, 320) + centred_glyphs("-3", 900, 600, 40, CREAM, 6)
    out += p.barrel(320, 520, 440, 440, lid=lid, water_level=water)
    return out


view(53, "greenhouse", barrel_scene(True), [
    Control("Clasp", M("Item6use3qz"), (640, 560, 200, 200),
            [rect(700, 600, 80, 110, STEEL, OUTLINE, 6, r=10), rect(715, 630, 50, 40, SHADOW)],
            remark=texts.FROZEN_CLASP),
    Control("Lid", M("Idou11qz"), (440, 420, 200, 130)), back(stage(39))], role="place",
    overlays=[follows("Frost", (310, 530, 460, 120), p.icicles(320, 540, 440)
                      + [rect(700, 600, 80, 30, "#DDF4FA", OUTLINE, 3, r=8)], [], [CLASP_THAWED]),
              follows("ClaspOpen", (640, 560, 200, 200),
                      [rect(700, 600, 80, 110, STEEL, OUTLINE, 6, r=10),
                       poly([(706, 606), (660, 570), (684, 548), (736, 596)], STEEL_DARK,
                            OUTLINE, 5)], [CLASP_THAWED])])
view(46, "greenhouse", p.backdrop("#4A4A3A", "#5A5A48")
     + [rect(200, 300, 680, 520, WOOD, OUTLINE, 8, r=20),
                                       rect(420, 420, 240, 300, STEEL, OUTLINE, 8, r=20)]
     + [path("M%d 400 q-30 -60 0 -120 q30 -60 0 -120" % x, None, CREAM, 10)
        for x in (460, 540, 620)]
     # the clasp's arm sprung off the plate, the melted ice running down
     + [poly([(436, 436), (300, 330), (336, 290), (476, 400)], STEEL_DARK, OUTLINE, 8),
        circle(318, 310, 16, STEEL)]
     + [path("M%d %d q-12 20 0 30 q12 -10 0 -30 Z" % (x, y), WATER, OUTLINE, 4)
        for x, y in ((470, 640), (560, 680), (620, 620))],
     [back(M("Idou12qz"))], role="after")
for n, level in ((48, 60), (49, 200)):
    # The open barrel leaves the alcove at once (back to the barrel shut would look eaten).
    controls = [back(stage(39))]
    if n == 48:
        # The whole open barrel, not only its water's surface.
        controls.insert(0, Control("Water", M("Item2use1qz"), (314, 480, 452, 480)))
    view(n, "greenhouse", barrel_scene(False, level), controls,
         role="before" if n == 48 else "after")

hub(40, "greenhouse", greenhouse(), (39, 43), [
    Control("ToolCabinet", stage(56), (330, 200, 420, 560),
            p.cabinet(340, 210, 400, 540, 2, "#4E6E4A") + [p.star(540, 480, 20, GOLD)])],
    overlays=[follows("CabinetKey", (500, 400, 80, 90), p.key_in_lock(540, 480, 70, GOLD, True),
                      [CABINET_KEY_IN], [TONIC_TAKEN]),
              follows("CabinetOpen", (270, 180, 540, 600),
                      p.cabinet_open(340, 210, 400, 540, 2, "#4E6E4A")
                      + [rect(400, 420, 120, 160, GLASS, OUTLINE, 5, r=20, opacity=0.6)]
                      + p.key_in_lock(760, 480, 70, GOLD, True), [TONIC_TAKEN])])
view(56, "greenhouse", p.lock_zoom("star"), [
    Control("Lock", M("Item1use3qz"), (340, 180, 400, 700), remark=texts.LOCKED_STAR),
    back(stage(40))], role="lock", overlays=[key_left_in(56, "star", CABINET_KEY_IN)],
    texts=[Lines("Plate", (190, 895, 700, 60), texts.CABINET_PLATE, (0.96, 0.92, 0.82, 1))])


def cabinet_open():
    return p.backdrop(GREEN_WALL) + p.open_box(160, 140, 700, 800, "#4E6E4A") + [
        rect(200, 200, 620, 160, PAPER, OUTLINE, 4)]


for n, full in ((57, True), (58, False)):
    controls = [back(stage(40))]
    dispenser = [rect(400, 420, 220, 300, GLASS, OUTLINE, 6, r=30, opacity=0.6),
                 rect(490, 720, 40, 60, STEEL)]
    if full:
        dispenser.insert(1, rect(410, 520, 200, 190, "#6FD06A", None, 0, r=24, opacity=0.8))
        controls.insert(0, Control("Dispenser", M("Item6get1qz"), (380, 400, 260, 400),
                                   dispenser))
    view(n, "greenhouse", cabinet_open() + ([] if full else dispenser), controls,
         role="before" if full else "after",
         texts=[Lines("Label", (210, 210, 600, 140), texts.DISPENSER_LABEL)])

hub(43, "greenhouse", greenhouse(), (40, 38), overlays=[
    follows("DoorOpen", (180, 200, 280, 560), p.door_ajar(180, 200, 280, 560, "#5A4A5E"),
            [GLASS_DOOR_UNLOCKED])], controls=[
    Control("Door", stage(3), (170, 190, 300, 570), p.door(180, 200, 280, 560)),
    Control("SeedShelf", stage(44), (580, 300, 320, 300),
            [rect(590, 420, 300, 20, WOOD_LIGHT), rect(590, 560, 300, 20, WOOD_LIGHT)]
            + [rect(610 + 70 * i, 340, 50, 80, "#C8A86E", OUTLINE, 4) for i in range(4)]
            + [rect(640, 480, 140, 80, PAPER, OUTLINE, 4)])])
view(44, "greenhouse", p.backdrop(GREEN_WALL) + p.paper(140, 140, 800, 720), [back(stage(43))],
     texts=[Lines("Note", (180, 200, 720, 600), texts.SEED_NOTE)])

# ---- views that no rule names: quiet corners of the house, each with its way back ------------


def decor(n, art, things=()):
    view(n, "decor", art, list(things) + [back(stage(1))], role="decor")


decor(22, p.backdrop() + p.painting(300, 200, 480, 600))
decor(23, p.backdrop() + p.window(240, 160, 600, 700, moon_at=(0.3, 0.3)))
decor(28, p.backdrop() + p.pot(380, 620, 320, 260, tall=True))
decor(29, p.backdrop() + [circle(540, 480, 260, CREAM), circle(540, 480, 20, INK),
                          line(540, 480, 540, 300, INK, 14), line(540, 480, 660, 540, INK, 10)])
decor(32, p.backdrop() + p.shelf_books(200, 200, 680, 640, seed=7))
decor(47, greenhouse() + p.pot(240, 620, 200, 140) + p.pot(640, 600, 220, 160, tall=True))
decor(50, p.night_sky(0, 0, 1080, 1160, 40, 11) + [p.moon(300, 300, 110)])
decor(51, p.backdrop(GREEN_WALL) + p.leaves(540, 900, 420, 7))
decor(54, p.backdrop(GREEN_WALL) + [rect(300, 500, 480, 40, WOOD_LIGHT)]
      + [rect(330 + 100 * i, 400, 60, 100, "#C8A86E", OUTLINE, 4) for i in range(4)])
decor(90, p.backdrop(ATRIUM_WALL) + p.night_sky(200, 150, 680, 700, 20, 12))
decor(91, p.backdrop(ATRIUM_WALL) + p.tree(540, 900, 300))
decor(92, p.backdrop(ATRIUM_WALL) + p.blossom(540, 480, 220))
decor(93, p.backdrop(ATRIUM_WALL) + [ellipse(540, 700, 360, 140, SOIL)] + p.leaves(540, 700, 200,
                                                                                   5))
decor(94, p.backdrop(ATRIUM_WALL) + p.bench(240, 600, 600, 200))
CRATES_119 = [(240, 480, 260, 240), (560, 560, 280, 200)]
decor(119, p.backdrop(CELLAR_WALL, "#3E3844") + [a for box in CRATES_119 for a in p.crate(*box)],
      [plain_thing("Crate%d" % (i + 1), box, texts.CRATES)
       for i, box in enumerate(CRATES_119)])
BOILER_120 = (380, 360, 320, 480)
decor(120, p.backdrop(CELLAR_WALL, "#3E3844") + p.boiler(*BOILER_120),
      [plain_thing("Boiler", BOILER_120, texts.BOILER)])

assert sorted(VIEWS) == list(range(1, 121)), sorted(set(range(1, 121)) - set(VIEWS))

# What a view with a thing to take says when it opens: the tap that opened it only looked
# closer, and the thing itself still waits for its own tap.
ARRIVALS = {11: texts.ON_THE_SHELF, 24: texts.IN_THE_DRAWER, 33: texts.ON_THE_SILL,
            100: texts.IN_THE_CRACK, **{n: texts.SOMETHING_HERE
                                        for n in (6, 19, 30, 41, 63, 67, 70, 87, 95)}}
for _n, _line in ARRIVALS.items():
    assert VIEWS[_n].role == "before", _n
    VIEWS[_n].arrival = _line
# The tree's animations end on the panel from afar: its first tap only goes closer, so the view
# says that the star is pressed there.
VIEWS[98].arrival = texts.STAR_WOKE
VIEWS[102].arrival = VIEWS[103].arrival = texts.TREE_GROWING
# The hot flask's steam hides the clasp: the view says at once what it did.
VIEWS[46].arrival = texts.CLASP_MELTS
