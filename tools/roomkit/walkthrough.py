"""Click-only scenario scripts written from named controls.

Each step names a control by the view or cell that holds it; the script turns it into a
`click X Y` at the centre of that control on the canvas, so that a walkthrough goes through the
same hit-testing as a player's finger. What a step should lead to (the view, the open cell, a
flag, an icon in the bar) is written beside it, and becomes a `print` line of the script and
the line it must print.
"""
from roomkit.scene import BAR, ITEMS, ROOMS, view_name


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


class Strip:
    """Where a room's strip lies: the distance between neighbouring views and cells, the
    frame's height on the canvas, the cells in strip order, and the inventory bar's slots
    (`slot_pos(n)` inside the bar at `bar_y`, the badge `badge_dx` right of its slot)."""

    def __init__(self, stride, frame_y, cells, slot_pos, bar_y, badge_dx):
        self.stride, self.frame_y, self.cells = stride, frame_y, cells
        self.slot_pos, self.bar_y, self.badge_dx = slot_pos, bar_y, badge_dx


class Script:
    """A script being written against `scene`; `other(name)` reads another scene (the
    consent screen, the title) for the controls a run passes on its way."""

    def __init__(self, scene, strip, other):
        self.scene, self.strip, self.other = scene, strip, other
        self.lines, self.expected = [], []

    # ---- inputs -------------------------------------------------------------------------
    def click(self, x, y, note=""):
        self.lines.append("click %s %s%s" % (fmt(x), fmt(y), ("   # " + note) if note else ""))

    def tap(self, where, name, times=1):
        """A control of a room view (a number) or of a close-up cell (a name)."""
        if isinstance(where, int):
            o = find(self.scene["objects"], "%s/%s/%s" % (ROOMS, view_name(where), name))
        else:
            o = find(self.scene["objects"], "%s/%s/%s" % (ITEMS, where, name))
        x, y = pos(o)
        for _ in range(times):
            self.click(x, y + self.strip.frame_y, "%s %s" % (where, name))

    def window(self, path, scene=None):
        """A control of the room's layers, or of another scene's file."""
        objects = self.scene["objects"] if scene is None else self.other(scene)["objects"]
        o = find(objects, path)
        x, y = pos(o)
        self.click(x, y, path.split("/")[-1])

    def slot(self, n):
        x, y = self.strip.slot_pos(n)
        self.click(x, self.strip.bar_y + y, "slot %d" % n)

    def badge(self, n):
        x, y = self.strip.slot_pos(n)
        self.click(x + self.strip.badge_dx, self.strip.bar_y + y, "look at item %d" % n)

    def raw(self, line):
        self.lines.append(line)

    def wait(self, seconds):
        self.lines.append("wait %g" % seconds)

    # ---- what a step should lead to -----------------------------------------------------
    def expect(self, line, printed):
        self.lines.append(line)
        self.expected.append(printed)

    def at(self, view):
        self.expect("print pos PanelRooms",
                    "pos PanelRooms %s 0" % fmt(-self.strip.stride * (view - 1)))

    def cell(self, name):
        k = self.strip.cells.index(name) if name else -1
        self.expect("print pos PanelItems", "pos PanelItems %s 0" % fmt(self.strip.stride * k))

    def flag(self, n, value=1):
        self.expect("print flag %d" % n, "flag %d %d" % (n, value))

    def shown(self, path, value):
        self.expect("print shown %s" % path, "shown %s %d" % (path, value))

    def held(self, item, value=1):
        self.lines.append("frames 1")  # the bar follows the flags from the next frame
        self.shown("%s/Slot%d/Item%d" % (BAR, item, item), value)

    def remark(self, text=None, settle=False):
        """The line the room's remark shows (in English), or none; `settle` lets a frame pass
        first, for a line that follows what a tap changed."""
        if settle:
            self.lines.append("frames 1")
        self.expect("print remark", "remark " + (text.en if text else "none"))

    def scene_is(self, name):
        self.expect("print scene", "scene " + name)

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
