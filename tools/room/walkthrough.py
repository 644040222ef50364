"""The walkthrough of docs/room.md as two click-only scenario scripts.

Each step names a control by the view or cell that holds it; the generator turns it into a
`click X Y` at the centre of that control on the canvas, so that the scripts go through the
same hit-testing as a player's finger. What a step should lead to (the view, the open cell, a
flag, an icon in the bar) is written beside it from the design, and becomes a `print` line of
the script and the line it must print.
"""

import room_strip
import texts

STRIDE = 1500
FRAME_Y = 60
CELLS = ["ITEM%d_%d" % (g, j) for g, c in enumerate(room_strip.CELLS_PER_ITEM, 1)
         for j in range(1, c + 1)]


def find(objects, path):
    head, _, rest = path.partition("/")
    for o in objects:
        if o["name"] == head:
            return o if not rest else find(o.get("children", []), rest)
    raise KeyError(path)


def pos(o):
    return o.get("pos", [0, 0])


def fmt(v):
    return ("%d" % v) if v == int(v) else ("%g" % v)


class Script:
    def __init__(self, scene, slot_pos, bar_y, badge_dx, other):
        self.scene, self.slot_pos, self.bar_y, self.badge_dx = scene, slot_pos, bar_y, badge_dx
        self.other = other
        self.lines, self.expected = [], []

    # ---- inputs -------------------------------------------------------------------------
    def click(self, x, y, note=""):
        self.lines.append("click %s %s%s" % (fmt(x), fmt(y), ("   # " + note) if note else ""))

    def tap(self, where, name, times=1):
        """A control of a room view (a number) or of a close-up cell (a name)."""
        if isinstance(where, int):
            o = find(self.scene["objects"], "Canvas/Frame/PanelRooms/View%03d/%s" % (where, name))
        else:
            o = find(self.scene["objects"], "Canvas/Frame/PanelItems/%s/%s" % (where, name))
        x, y = pos(o)
        for _ in range(times):
            self.click(x, y + FRAME_Y, "%s %s" % (where, name))

    def window(self, path, scene=None):
        """A control of the room's layers, or of another scene's file."""
        objects = self.scene["objects"] if scene is None else self.other(scene)["objects"]
        o = find(objects, path)
        x, y = pos(o)
        self.click(x, y, path.split("/")[-1])

    def slot(self, n):
        x, y = self.slot_pos(n)
        self.click(x, self.bar_y + y, "slot %d" % n)

    def badge(self, n):
        x, y = self.slot_pos(n)
        self.click(x + self.badge_dx, self.bar_y + y, "look at item %d" % n)

    def close(self):
        # The close control sits at the same place in every cell.
        self.tap("ITEM1_1", "Close")

    def raw(self, line):
        self.lines.append(line)

    def wait(self, seconds):
        self.lines.append("wait %g" % seconds)

    # ---- what a step should lead to -----------------------------------------------------
    def at(self, view):
        self.lines.append("print pos PanelRooms")
        self.expected.append("pos PanelRooms %s 0" % fmt(-STRIDE * (view - 1)))

    def cell(self, name):
        self.lines.append("print pos PanelItems")
        k = CELLS.index(name) if name else -1
        self.expected.append("pos PanelItems %s 0" % fmt(STRIDE * k))

    def flag(self, n, value=1):
        self.lines.append("print flag %d" % n)
        self.expected.append("flag %d %d" % (n, value))

    def held(self, item, value=1):
        path = "Canvas/Bar/Slot%d/Item%d" % (item, item)
        self.lines.append("frames 1")  # the bar follows the flags from the next frame
        self.lines.append("print shown %s" % path)
        self.expected.append("shown %s %d" % (path, value))

    def remark(self, text=None, settle=False):
        """The line the room's remark shows (in English), or none; `settle` lets a frame pass
        first, for a line that follows what a tap changed."""
        if settle:
            self.lines.append("frames 1")
        self.lines.append("print remark")
        self.expected.append("remark " + (text.en if text else "none"))

    def scene_is(self, name):
        self.lines.append("print scene")
        self.expected.append("scene " + name)

    def text(self):
        return "\n".join(self.lines) + "\n", "\n".join(self.expected) + "\n"


def walk(s, path):
    """Taps a path of arrows and doorways: [(view, control), ...]."""
    for view, control in path:
        s.tap(view, control)


def enter_code(s, view, code):
    """Sets a box's buttons to `code` (each tapped as often as its symbol's index) and checks."""
    for k, times in enumerate(code, 1):
        s.tap(view, "Button%d" % k, times)
    s.tap(view, "Check")


def first_run(s):
    s.raw("# content: game")
    s.raw("# A first run by clicks alone, from the splash: the consent screen's default")
    s.raw("# country, the title's new game, then the room as docs/room.md walks it.")
    s.raw("ads fail")  # no interstitial comes over the title
    s.wait(2.1)
    s.scene_is("gdpr")
    s.window("Canvas/Confirm", "gdpr")
    s.wait(6.2)
    s.scene_is("titel")
    s.wait(9.5)  # the title's buttons come once its opening-ad moment has passed
    s.window("Canvas/NewGame", "titel")
    s.wait(4.2)
    s.scene_is("room1")
    s.wait(1.6)
    s.window("Canvas/Storywindow/StoryClose")
    s.window("Canvas/Howto/HowToClose")
    s.wait(1)
    s.flag(147)
    s.flag(148)
    s.at(1)


def to_the_gold_key(s):
    """Steps 1-65 of the walkthrough."""
    # 1-3 the robot's battery
    walk(s, [(1, "TvCorner"), (17, "Robot")])
    s.at(6)
    s.tap(6, "Battery")
    s.cell("ITEM5_1")
    s.flag(87)
    s.held(5)
    s.close()
    s.at(7)  # the pick-up moved the room on to the empty hatch
    walk(s, [(7, "Back"), (17, "Back"), (1, "ToRight")])
    s.at(2)
    # 4-7 the drawer and the curtain
    s.tap(2, "Drawer")
    s.at(24)
    s.tap(24, "Magnifier")
    s.cell("ITEM3_1")
    s.close()
    s.at(25)
    walk(s, [(25, "Back"), (2, "Curtain")])
    s.at(33)
    s.tap(33, "Can")
    s.cell("ITEM2_1")
    s.flag(81)
    s.close()
    s.at(34)
    # 8-9 the bookshelf
    walk(s, [(34, "Back"), (2, "ToRight"), (3, "ToRight"), (4, "ShelfGap")])
    s.at(11)
    s.remark(texts.ON_THE_SHELF, settle=True)  # the zoom alone took nothing
    s.tap(11, "Box")
    s.cell("ITEM9_1")
    s.flag(93)
    s.close()
    # 10-12 the kitchen timer
    walk(s, [(12, "Back"), (4, "ToRight"), (1, "ToRight"), (2, "Doorway"), (59, "ToRight"),
             (60, "ToRight"), (61, "Upper"), (75, "Timer")])
    s.at(78)
    s.slot(5)
    s.tap(78, "Compartment")
    s.at(77)
    s.flag(114)
    s.held(5, 0)
    # 13-15 the digit box
    walk(s, [(77, "Back"), (79, "Back"), (61, "ToRight"), (65, "ToRight"), (59, "DigitBox")])
    s.at(66)
    enter_code(s, 66, [2, 0, 4, 8, 1, 5])
    s.at(67)
    s.tap(67, "Battery")
    s.cell("ITEM5_2")
    s.flag(88)
    s.held(5)
    s.close()
    # 16-17 the magnifier washed
    walk(s, [(68, "Back"), (59, "ToRight")])
    s.slot(3)
    s.tap(60, "Faucet")
    s.cell("ITEM3_2")
    s.flag(107)
    s.close()
    # 18-20 the TV box
    walk(s, [(60, "ToLeft"), (59, "ToLeft"), (65, "Doorway"), (2, "ToLeft"), (1, "TvCorner"),
             (17, "Cabinet")])
    s.at(18)
    enter_code(s, 18, [7, 3, 9])
    s.at(19)
    s.tap(19, "Lamp")
    s.cell("ITEM3_3")
    s.flag(84)
    s.remark(texts.VARIANT_LINES[84], settle=True)
    s.close()
    # 21-23 the crack among the roots
    walk(s, [(20, "Back"), (17, "Back"), (1, "ToLeft"), (4, "Arch"), (80, "Roots")])
    s.at(99)
    s.tap(99, "Crack")  # empty-handed: the spot says what it wants
    s.at(99)
    s.remark(texts.DARK_CRACK)
    s.slot(2)
    s.tap(99, "Crack")  # the can does nothing here
    s.at(99)
    s.remark(texts.DOES_NOT_FIT)
    s.wait(2.1)
    s.remark()
    s.slot(3)
    s.tap(99, "Crack")
    s.at(100)
    s.tap(100, "Key")
    s.cell("ITEM1_1")
    s.flag(78)
    s.close()
    # 24-27 the lower cupboard
    walk(s, [(101, "Back"), (80, "ToRight"), (82, "ToRight"), (83, "Arch"),
             (4, "ToRight"), (1, "ToRight"), (2, "Doorway"), (59, "ToRight"), (60, "ToRight"),
             (61, "Lower")])
    s.at(72)
    s.slot(1)
    s.tap(72, "Lock")
    s.at(72)
    s.flag(115)
    s.tap(72, "Lock")
    s.at(70)
    s.tap(70, "Lever")
    s.cell("ITEM4_1")
    s.flag(85)
    s.close()
    # 28-31 the machine
    walk(s, [(71, "Back"), (61, "ToRight"), (65, "CellarDoor"), (115, "Machine")])
    s.at(104)
    s.slot(5)
    s.tap(104, "Compartment")
    s.at(107)
    s.flag(118)
    walk(s, [(107, "Back"), (105, "PumpSection")])
    s.at(110)
    s.slot(4)
    s.tap(110, "Socket")
    s.at(111)
    s.flag(119)
    # 32-34 the pump: the switch starts on float 2
    s.tap(111, "PumpLever")
    s.wait(0.2)
    s.tap(111, "PumpSwitch")
    s.tap(111, "PumpLever")
    s.wait(1.5)
    s.at(113)
    s.tap(113, "Flask")
    s.cell("ITEM6_1")
    s.flag(89)
    s.close()
    # 35-36 the mugs, by the boiler's corner, which has nothing to give
    walk(s, [(114, "Back"), (105, "Back"), (115, "ToLeft")])
    s.at(118)
    s.tap(118, "Boiler")
    s.at(118)
    s.remark(texts.BOILER)
    walk(s, [(118, "ToRight"), (115, "ToRight"), (116, "Stairs"), (65, "Doorway"),
             (2, "ToLeft"), (1, "ToLeft")])
    s.at(4)
    s.slot(6)
    s.tap(4, "Mugs")
    s.at(16)
    s.flag(113)
    # 37-39 the colour box
    walk(s, [(16, "Back"), (4, "ToRight"), (1, "ToRight"), (2, "Doorway"), (59, "ColourBox")])
    s.at(62)
    enter_code(s, 62, [5, 1, 3, 4, 6, 2])
    s.at(63)
    s.tap(63, "Jar")
    s.cell("ITEM7_1")
    s.flag(91)
    s.close()
    # 40-44 the jar filled, the vase, the cork
    walk(s, [(64, "Back"), (59, "ToRight")])
    s.slot(7)
    s.tap(60, "Faucet")
    s.cell("ITEM7_2")
    s.flag(104)
    s.close()
    walk(s, [(60, "ToLeft"), (59, "ToLeft"), (65, "Doorway"), (2, "ToRight"), (3, "Vase")])
    s.at(8)
    s.slot(7)
    s.tap(8, "VaseMouth")
    s.at(9)
    s.flag(108)
    s.raw("frames 1")
    s.raw("print shown Canvas/Frame/PanelRooms/View003/Kesi1")
    s.expected.append("shown Canvas/Frame/PanelRooms/View003/Kesi1 0")
    s.tap(9, "Cork")
    s.at(30)
    s.tap(30, "Screwdriver")
    s.cell("ITEM8_1")
    s.flag(92)
    s.close()
    # 45-48 the screwdriver on the box, the pouch, the silver key
    s.slot(9)
    s.badge(9)
    s.cell("ITEM9_1")
    s.slot(8)
    s.tap("ITEM9_1", "Screws")
    s.cell("ITEM9_2")
    s.flag(105)
    s.tap("ITEM9_2", "Pouch")
    s.cell("ITEM9_3")
    s.tap("ITEM9_3", "SilverKey")
    s.cell("ITEM1_2")
    s.flag(79)
    s.close()
    # 49-51 the greenhouse door
    walk(s, [(31, "Back"), (9, "Back"), (3, "GlassDoor")])
    s.at(37)
    s.slot(1)
    s.tap(37, "Lock")
    s.at(37)
    s.flag(109)
    s.tap(37, "Lock")
    s.at(38)
    # 52-56 the glass orb and the alcove
    s.tap(38, "Pots")
    s.at(41)
    s.tap(41, "Orb")
    s.cell("ITEM10_1")
    s.flag(94)
    s.close()
    walk(s, [(42, "Back"), (38, "ToRight"), (39, "Alcove")])
    s.at(52)
    s.slot(10)
    s.tap(52, "Holder")
    s.at(55)
    s.flag(111)
    s.tap(55, "Back")
    s.at(53)
    # 57-59 the barrel
    s.slot(6)
    s.tap(53, "Clasp")
    s.at(46)
    s.flag(110)
    walk(s, [(46, "Back"), (53, "Lid")])
    s.at(48)
    s.slot(2)
    s.tap(48, "Water")
    s.cell("ITEM2_2")
    s.flag(82)
    s.close()
    # 60-62 the first watering
    walk(s, [(49, "Back"), (39, "ToLeft"), (38, "ToLeft"), (43, "Door"),
             (3, "ToRight"), (4, "Arch"), (80, "TreeFoot")])
    s.at(97)
    s.slot(2)
    s.tap(97, "Soil")
    s.at(102)
    s.wait(0.5)
    s.flag(116)
    s.raw("print shown Canvas/Frame/PanelRooms/View102/Bud1")
    s.expected.append("shown Canvas/Frame/PanelRooms/View102/Bud1 1")
    s.wait(8)
    s.raw("print shown Canvas/Frame/PanelRooms/View102/Bud4")
    s.expected.append("shown Canvas/Frame/PanelRooms/View102/Bud4 0")
    s.wait(9)
    s.at(98)
    # 63-65 the first star, the gold key
    s.tap(98, "Panel")
    s.at(81)
    s.tap(81, "Star1")
    s.at(87)
    s.tap(87, "Key")
    s.cell("ITEM1_3")
    s.flag(80)
    s.close()


def ending_1(s):
    walk(s, [(88, "Back"), (82, "ToRight"), (83, "Arch"), (4, "ToLeft"),
             (3, "FrontDoor")])
    s.at(35)
    s.slot(1)
    s.tap(35, "Lock")
    s.at(36)
    s.tap(36, "Path")
    s.wait(4.2)
    s.scene_is("ending1")


def ending_2(s):
    # 66-69 the tool cabinet and the tonic
    walk(s, [(88, "Back"), (82, "ToRight"), (83, "Arch"), (4, "ToLeft"),
             (3, "GlassDoor"), (37, "Lock"), (38, "ToRight"), (39, "ToRight"),
             (40, "ToolCabinet")])
    s.at(56)
    s.slot(1)
    s.tap(56, "Lock")
    s.at(56)
    s.flag(112)
    s.tap(56, "Lock")
    s.at(57)
    s.tap(57, "Dispenser")
    s.cell("ITEM6_2")
    s.flag(90)
    s.close()
    # 70-72 the tonic into the can
    s.slot(2)
    s.badge(2)
    s.cell("ITEM2_2")
    s.slot(6)
    s.tap("ITEM2_2", "CanOpening")
    s.cell("ITEM2_3")
    s.flag(106)
    s.close()
    # 73-75 the second watering
    walk(s, [(58, "Back"), (40, "ToRight"), (43, "Door"), (3, "ToRight"), (4, "Arch"),
             (80, "TreeFoot")])
    s.slot(2)
    s.tap(97, "Soil")
    s.at(103)
    s.wait(17)
    s.flag(117)
    s.at(98)
    # 76-82 the second star, the golden orb, the legend, the tag
    s.tap(98, "Panel")
    s.at(89)
    s.tap(89, "Star2")
    s.at(95)
    s.tap(95, "Orb")
    s.cell("ITEM10_2")
    s.tap("ITEM10_2", "Latch")
    s.cell("ITEM10_3")
    s.slot(3)
    s.tap("ITEM10_3", "Engraving")
    s.cell("ITEM10_5")
    s.tap("ITEM10_5", "Back")
    s.cell("ITEM10_3")
    s.tap("ITEM10_3", "Tag")
    s.cell("ITEM4_2")
    s.flag(86)
    s.close()
    # 83-85 the hatch behind the painting
    walk(s, [(96, "Back"), (82, "ToRight"), (83, "Arch"), (4, "ToRight"),
             (1, "Painting"), (10, "SwingAside")])
    s.at(26)
    enter_code(s, 26, [4, 5, 9, 0])
    s.at(27)
    for n in range(1, 11):
        s.held(n, 0 if n in (1, 5, 6, 7) else 1)
    s.tap(27, "Passage")
    s.wait(4.2)
    s.scene_is("ending2")


def scripts(scene, slot_pos, bar_y, badge_dx, other):
    """`other(name)` reads another scene (the consent screen, the title)."""
    out = {}
    for name, ending in (("room1_ending1", ending_1), ("room1_ending2", ending_2)):
        s = Script(scene, slot_pos, bar_y, badge_dx, other)
        first_run(s)
        to_the_gold_key(s)
        ending(s)
        out[name] = s.text()
    return out
