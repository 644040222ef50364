#!/usr/bin/env python3
"""Writes the small rooms that the room check's own tests play, into tests/check/content/scenes:

  check_winnable  a short chain to both endings: battery -> timer -> digit box -> large battery
  check_deadend   the same with a view that has no way out
  check_skipbox   the same with a hot spot that opens the digit box without its code
  check_losesexit the same with the first way out only in the dark timer's cupboard
  check_badhints  the winnable room again, with its hints out of order
  check_remarks   the winnable room again, with plain things and a use spot that answer through
                  the room's remark: none of those taps is a move
  check_puzzles   the ball pump before one way out, a tree animation before the other
  check_twochains the winnable room with a hint list of one chain per ending
  check_badchain1 the same list broken on the first ending's chain
  check_badchain2 the same list broken on the second ending's chain
  check_hintending the same list with a chain to an ending the room never leaves for
  check_nobuttons the winnable room with a digit box that names none of its buttons
  check_badchain, check_badending, check_losesending2
                  the winnable room again, for check rules that name a puzzle or an ending
                  wrongly, or accept a loss of the second ending (checks/NAME.json)
and the two ending scenes they leave for, the hint lists and chains of the two-chain rooms, and
their room, rooms/checkrooms/room.json: room1's data with only the rules these scenes bind.

Usage: make_check_fixtures.py [CONTENT_DIR]
"""
import os
import re
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from roomkit.scene import (ITEMS, ROOMS, hidden, icon_path, image, obj,  # noqa: E402
                           picture as image_object, sound_components, store_objects, strip_cell,
                           strip_view, tap, waku_path, write_json)

STRIDE = 1500
VIEW = [1080, 1160]
CELLS = {"ITEM5_1": 12, "ITEM5_2": 13}  # cell name: index on the close-up strip
ANSWER = [2, 0, 4, 8, 1, 5]


def button(name, pos, binding, size=(160, 160)):
    return obj(name, pos, list(size), [image("arrow.png"), tap(binding)])


def picture(name, pos, size, pic="frame.png", shown=True):
    o = image_object(name, pos, list(size), pic)
    return o if shown else hidden(o)


def view(n, controls):
    v = strip_view(n, STRIDE, VIEW, [image("view_blue.png", blocks_taps=False)])
    v["children"] = controls  # even none: a view with no way out
    return v


def cell(name, index):
    # An opaque cell takes every tap meant for the room view under it.
    return strip_cell(name, index, STRIDE, VIEW, [image("closeup.png")],
                      [button("Close", [0, -450], "MoveAboutItems.ITEM_CLOSE")])


def box_controls():
    buttons = [button("Button%d" % k, [-375 + 150 * (k - 1), 0], "KitchenBox2Answer.PushBotton%d" % k,
                      (130, 130)) for k in range(1, 7)]
    return [obj("KitchenBox2Answer", [0, 100], [1000, 400],
                children=buttons + [button("Check", [0, -170], "KitchenBox2Answer.AnswerButton")])]


def rooms(variant):
    back2 = button("Back", [0, -450], "Moves.STAGE02")
    v = {
        1: [button("ToRight", [440, 0], "Moves.STAGE02"), button("Robot", [-200, -250], "Moves.Idou3qz")],
        2: [button("ToLeft", [-440, 0], "Moves.STAGE01"), button("Cupboard", [200, -250], "Moves.Idou15qz")],
        6: [button("Battery", [0, -250], "Moves.Item5get1qz"), button("Back", [0, -450], "Moves.STAGE01")],
        7: [button("Back", [0, -450], "Moves.STAGE01")],
        75: [button("Timer", [-200, -250], "Moves.Idou16qz"), back2],
        78: [button("Hole", [0, -250], "Moves.Item5use1qz"), back2],
        77: [button("Exit1", [0, 250], "Moves.GameEnding1"), back2],
        79: [button("Timer", [-200, -250], "Moves.Idou16qz"), button("Box", [200, -250], "Moves.Idou14qz"),
             back2],
        66: box_controls() + [back2],
        67: [button("LargeBattery", [0, -250], "Moves.Item5get2qz"), back2],
        68: [button("Exit2", [0, 250], "Moves.GameEnding2"), back2],
    }
    if variant == "deadend":
        v[2].append(button("Trapdoor", [0, 250], "Moves.STAGE09"))
        v[9] = []
    if variant == "skipbox":
        v[79].append(button("Crowbar", [0, 250], "Moves.STAGE67"))
    if variant == "remarks":
        v[1].append(button("Pebble", [200, 250], "RoomRemark.Say"))
        v[2].append(button("Crate", [-200, 250], "RoomRemark.Say"))
        v[78][0]["components"][1]["thenTap"] = "RoomRemark.AfterUse"
    if variant == "losesexit":
        v[77] = [back2]
        v[75].append(button("Exit1", [0, 250], "Moves.GameEnding1"))
    return [view(n, controls) for n, controls in sorted(v.items())]


def slot(n, x, overlay=True):
    icon = picture("Item%d" % n, [0, 0], [84, 84], "view_green.png")
    icon["children"] = ([picture("Icon%d_1" % n, [22, 22], [40, 40], "view_red.png")]
                        if overlay else []) + [
        picture("Waku%d" % n, [0, 0], [100, 100]),
        button("Look%d" % n, [0, -95], "MoveAboutItems.OpenItem%d" % n, (100, 70))]
    return obj("Slot%d" % n, [x, 20], [100, 100],
               [image("closeup.png"), tap("ItemWaku.ITEM%02dwaku" % n)], [icon])


def bar(items=(5,)):
    return obj("Bar", [0, -640], [1080, 220],
               children=[slot(n, -120 * i) for i, n in enumerate(items)])


def scene(variant, hints="check_winnable"):
    waku = {"Waku5": waku_path(5)}
    managers = sound_components("Managers") + [
        {"kind": "Moves", "PanelRooms": ROOMS, "PanelItems": ITEMS},
        dict({"kind": "MoveAboutItems", "PanelItems": ITEMS}, **waku),
        dict({"kind": "ItemWaku"}, **waku),
        {"kind": "IconShowDel", "Item5": icon_path(5)},
        {"kind": "ItemIcon", "Icon5_1": icon_path(5) + "/Icon5_1"},
        {"kind": "KitchenBox2Answer", "PanelRooms": ROOMS,
         "boxButton": [ROOMS + "/View066/KitchenBox2Answer/Button%d" % k for k in range(1, 7)],
         "boxPicture": ["arrow.png"] * 10, "answer": ANSWER},
        {"kind": "HintBoard", "hintList": hints, "HintText": "Canvas/Hint"},
    ]
    remark = []
    if variant == "remarks":
        managers.append({"kind": "RoomRemark", "Remark": "Canvas/Remark",
                         "RemarkText": "Canvas/Remark/Text", "PanelRooms": ROOMS,
                         "PanelItems": ITEMS, "nothingSpecial": ["Nothing special.", "", ""],
                         "doesNotFit": ["It doesn't fit.", "", ""]})
        remark = [obj("Remark", [0, 575], [1000, 110], shown=False, children=[
            obj("Text", None, [1000, 110], [{"kind": "Label", "text": "", "fontSize": 40}])])]
    hint_label = obj("Hint", [0, 800], [1000, 100], [{"kind": "Label", "text": "", "fontSize": 40}])
    return room_scene("the room check (%s)" % variant, managers, rooms(variant), CELLS,
                      [bar(), hint_label] + remark)


def room_scene(what, managers, views, cells, layers):
    """A test room: the stores, its managers, and the canvas with the frame over the strips
    of `views` and `cells` (name: index) and the `layers` over them."""
    frame = obj("Frame", [0, 60], VIEW, clip=True, children=[
        obj("PanelRooms", None, VIEW, children=views),
        obj("PanelItems", [-STRIDE, 0], VIEW,
            children=[cell(name, index) for name, index in cells.items()])])
    return {"comment": "Generated by tools/make_check_fixtures.py: a small room for the tests of "
                       "%s." % what,
            "objects": store_objects() + [
                obj("Managers", components=managers),
                obj("Canvas", None, [1080, 1920], children=[frame] + layers)]}


# The pump and a tree animation: ending 1 behind the tree's star, ending 2 behind the tree and
# the pump, whose flask view has no way back (so the first ending may be lost after the tree).
# Low gravity: pushed without pause a ball passes the line within a second and a half and
# stays above it for longer than the other one takes to follow.
PUMP = {"maxHeight": 150, "okHeight": 100, "flapVelocity": 400}
PUMP_CELLS = {"ITEM2_1": 3, "ITEM2_2": 4, "ITEM6_1": 15}


def pump_view():
    walls = [("Floor", [0, -460], [1000, 40]), ("Lid", [0, 540], [1000, 40]),
             ("WallLeft", [-480, 40], [40, 1000]), ("WallRight", [480, 40], [40, 1000])]
    kids = [obj(name, pos, size, [{"kind": "BoxCollider"}]) for name, pos, size in walls]
    for name, x, mass in [("Ball1", -200, 1), ("Ball2", 200, 3)]:
        kids.append(obj(name, [x, -400], [80, 80], [
            image("frame.png", blocks_taps=False),
            {"kind": "RigidBody", "mass": mass, "fixedRotation": True},
            {"kind": "CircleCollider", "friction": 0}]))
    kids += [button("Lever", [-330, -500], "Ponpu.BallUp", (200, 100)),
             button("Switch", [330, -500], "ImageDel.Del4", (200, 100)),
             picture("Kesi5", [180, -500], [70, 70]),
             button("Back", [0, -300], "Moves.STAGE02", (200, 100))]
    v = view(111, kids)
    v["components"].append({"kind": "PhysicsWorld", "gravity": [0, -200], "unitsPerMeter": 100})
    return v


def puzzle_scene():
    back = lambda stage: button("Back", [0, -450], "Moves.STAGE%02d" % stage)
    leaves = [picture("Leaf%d" % i, [-360 + 120 * (i - 1), 0], [100, 100]) for i in range(1, 8)]
    views = {
        1: [button("ToRight", [440, 0], "Moves.STAGE02"), button("Sill", [0, -250], "Moves.Idou9qz")],
        33: [button("Can", [0, -250], "Moves.Item2get1qz"), back(1)],
        34: [back(1)],
        2: [button("ToLeft", [-440, 0], "Moves.STAGE01"), button("Barrel", [-250, -250], "Moves.Item2use1qz"),
            button("Soil", [0, -250], "Moves.Item2use2qz")],
        49: [back(2)],
        102: [obj("Tree", [0, 150], [1000, 200], children=leaves)],
        98: [button("Star", [0, 250], "Moves.StarBotton1qz"),
             button("Machine", [250, -250], "Moves.STAGE111"), back(2)],
        81: [back(2)],
        87: [button("Exit1", [0, 250], "Moves.GameEnding1"), back(2)],
        113: [button("Flask", [0, -250], "Moves.Item6get2qz")],
        114: [button("Exit2", [0, 250], "Moves.GameEnding2")],
    }
    rooms = [view(n, controls) for n, controls in sorted(views.items())] + [pump_view()]
    wakus = {"Waku%d" % n: waku_path(n) for n in (2, 6)}
    managers = sound_components("Managers") + [
        {"kind": "Moves", "PanelRooms": ROOMS, "PanelItems": ITEMS},
        dict({"kind": "MoveAboutItems", "PanelItems": ITEMS}, **wakus),
        dict({"kind": "ItemWaku"}, **wakus),
        {"kind": "IconShowDel", "Item2": icon_path(2), "Item6": icon_path(6)},
        {"kind": "ImageDel", "Kesi5": ROOMS + "/View111/Kesi5"},
        dict({"kind": "Ponpu", "BALL1": ROOMS + "/View111/Ball1", "BALL2": ROOMS + "/View111/Ball2",
              "PanelRooms": ROOMS}, **PUMP),
        dict({"kind": "TreeAmime1", "PanelRooms": ROOMS},
             **{"mo%d" % i: ROOMS + "/View102/Tree/Leaf%d" % i for i in range(1, 8)}),
    ]
    return room_scene("the room check (the pump and a tree animation)", managers, rooms,
                      PUMP_CELLS, [bar((2, 6))])


def hint(name, flags, en, ending=None):
    """A milestone with a first and a plainer line; the other languages mark the English."""
    m = {"name": name, "flags": flags}
    if ending:
        m["ending"] = ending
    m.update({"en": en, "ja": "（" + en + "）", "ko": "[" + en + "]",
              "again": {"en": en + " Look closer.", "ja": "（" + en + "）よく見て。",
                        "ko": "[" + en + "] 잘 보세요."}})
    return m


# Ending 1 leaves by the lit timer, ending 2 by the emptied digit box: two shared steps, then
# each ending's own.
BATTERY = hint("battery", [87], "The toy robot has a battery.")
TIMER = hint("timer", [114, 87], "The timer in the cupboard wants a battery.")
EXIT1 = hint("timer exit", [], "The lit timer shows a way out.", "ending1")
BOX = hint("large battery", [88, 87, 114], "The timer shows the digit box's code.", "ending2")
EXIT2 = hint("box exit", [], "The open box shows the way out.", "ending2")


def broken(chain_ending):
    """The two-chain list with, on one ending's chain, a step no path to that ending passes
    (flag 93 is set nowhere), one that comes before a step it needs, and one that says again
    what the step before it said (on the second chain also a plainer line that says nothing
    more)."""
    off = hint("books", [93], "Look between the books.", chain_ending)
    early = hint("robot", [87], "Look at the toy robot.", chain_ending)
    same = dict(hint("timer again", [114, 87], "x", chain_ending),
                en=TIMER["en"], ja=TIMER["ja"], ko=TIMER["ko"])
    if chain_ending == "ending1":
        return [BATTERY, TIMER, same, early, off, EXIT1, BOX, EXIT2]
    plain = dict(off, again={"en": off["en"], "ja": off["ja"], "ko": off["ko"]})
    return [BATTERY, TIMER, EXIT1, same, dict(BOX, flags=[88]), early, plain, EXIT2]


HINT_LISTS = {
    "check_twochains": ("Both endings' chains, as the window follows them.",
                        [BATTERY, TIMER, EXIT1, BOX, EXIT2]),
    "check_badchain1": ("Wrong on purpose on the chain to ending 1: a repeated text, a step "
                        "that comes before one it needs, a step off every path.", broken("ending1")),
    "check_badchain2": ("Wrong on purpose on the chain to ending 2: the same, and a plainer "
                        "line that repeats the first.", broken("ending2")),
    "check_hintending": ("Wrong on purpose: a chain to an ending the room never leaves for.",
                        [BATTERY, TIMER, EXIT1, BOX, EXIT2,
                         hint("cellar exit", [], "The cellar is a way out.", "ending3")]),
}


def write_hints(content, name, comment, milestones):
    for folder, doc in (("hints", {"comment": "Generated by tools/make_check_fixtures.py. " + comment,
                                   "milestones": milestones}),
                        ("checks", {"comment": "Ending 1 leaves by the lit timer and solves no "
                                               "puzzle; ending 2 needs the digit box.",
                                    "chains": {"ending1": [], "ending2": ["KitchenBox2Answer"]}})):
        write_json(os.path.join(content, folder, name + ".json"), doc)


def box_without_buttons():
    """The winnable room whose digit box lists no buttons for its six positions."""
    room = scene("winnable")
    for component in room["objects"][2]["components"]:
        if component["kind"] == "KitchenBox2Answer":
            component["boxButton"] = []
    room["comment"] = room["comment"].replace("(winnable)", "(a box without its buttons)")
    return room


def bad_rule_rooms():
    """The winnable room under the names of the check rules fixtures that are refused."""
    rooms = {}
    for name in ["badchain", "badending", "losesending2"]:
        room = scene("winnable")
        room["comment"] = room["comment"].replace("(winnable)", "(checks/check_%s.json)" % name)
        rooms["check_" + name] = room
    return rooms


def write(content, name, scene):
    write_json(os.path.join(content, "scenes", name + ".json"), scene)


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    content = argv[0] if argv else os.path.join(here, "..", "tests", "check", "content")
    for ending in ["ending1", "ending2"]:
        write(content, ending, {"comment": "Generated by tools/make_check_fixtures.py: where the "
                                           "test rooms are left for.", "objects": []})
    for variant in ["winnable", "deadend", "skipbox", "losesexit", "badhints", "remarks"]:
        write(content, "check_" + variant, scene(variant))
    write(content, "check_puzzles", puzzle_scene())
    for name, (comment, milestones) in HINT_LISTS.items():
        write(content, name, scene("winnable", name))
        write_hints(content, name, comment, milestones)
    write(content, "check_nobuttons", box_without_buttons())
    for name, room in bad_rule_rooms().items():
        write(content, name, room)
    write_room(content, here)
    return 0


def write_room(content, here):
    """room1's data for the test rooms: its rules that some scene here binds, nothing else."""
    with open(os.path.join(here, "..", "content", "rooms", "room1", "room.json")) as f:
        lines = f.read().split("\n")
    # The scenes written here and the hand-written ones beside them in the committed test
    # content (room1's own copy) both bind rules, wherever the tool writes.
    bound = set()
    for scenes in [os.path.join(content, "scenes"),
                   os.path.join(here, "..", "tests", "check", "content", "scenes")]:
        for name in sorted(os.listdir(scenes)):
            with open(os.path.join(scenes, name)) as f:
                bound |= set(re.findall(r'"Moves\.(\w+)"', f.read()))
    kept, skipping = [], False
    for line in lines:
        rule = re.match(r'    \{"handler": "(\w+)", "rows": \[$', line)
        if rule:
            skipping = rule.group(1) not in bound
        if not skipping:
            kept.append(line)
        if skipping and re.match(r'    \]\},?$', line):
            skipping = False
    text = "\n".join(kept).replace('"scene": "room1"', '"scene": "check_winnable"', 1)
    text = re.sub(r'\},\n  \]', '}\n  ]', text)
    os.makedirs(os.path.join(content, "rooms", "checkrooms"), exist_ok=True)
    with open(os.path.join(content, "rooms", "checkrooms", "room.json"), "w") as out:
        out.write(text)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
