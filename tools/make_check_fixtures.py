#!/usr/bin/env python3
"""Writes the small rooms that the room check's own tests play, into tests/check/content/scenes:

  check_winnable  a short chain to both endings: battery -> timer -> digit box -> large battery
  check_deadend   the same with a view that has no way out
  check_skipbox   the same with a hot spot that opens the digit box without its code
  check_losesexit the same with the first way out only in the dark timer's cupboard
  check_badhints  the winnable room again, with its hints out of order
and the two ending scenes they leave for.

Usage: make_check_fixtures.py [CONTENT_DIR]
"""
import json
import os
import sys

STRIDE = 1500
VIEW = [1080, 1160]
ROOMS = "Canvas/Frame/PanelRooms"
ITEMS = "Canvas/Frame/PanelItems"
BAR = "Canvas/Bar"
CELLS = {"ITEM5_1": 12, "ITEM5_2": 13}  # cell name: index on the close-up strip
ANSWER = [2, 0, 4, 8, 1, 5]


def button(name, pos, binding, size=(160, 160)):
    return {"name": name, "pos": pos, "size": list(size),
            "components": [{"kind": "Image", "picture": "arrow.png"},
                           {"kind": "Button", "onTap": binding}]}


def picture(name, pos, size, pic="frame.png", shown=True):
    o = {"name": name, "pos": pos, "size": list(size),
         "components": [{"kind": "Image", "picture": pic, "blocksTaps": False}]}
    if not shown:
        o["shown"] = False
    return o


def view(n, controls):
    return {"name": "View%03d" % n, "pos": [STRIDE * (n - 1), 0], "size": VIEW,
            "components": [{"kind": "Image", "picture": "view_blue.png", "blocksTaps": False}],
            "children": controls}


def cell(name, index):
    # An opaque cell takes every tap meant for the room view under it.
    return {"name": name, "pos": [-STRIDE * index, 0], "size": VIEW,
            "components": [{"kind": "Image", "picture": "closeup.png"}],
            "children": [button("Close", [0, -450], "MoveAboutItems.ITEM_CLOSE")]}


def box_controls():
    buttons = [button("Button%d" % k, [-375 + 150 * (k - 1), 0], "KitchenBox2Answer.PushBotton%d" % k,
                      (130, 130)) for k in range(1, 7)]
    return [{"name": "KitchenBox2Answer", "pos": [0, 100], "size": [1000, 400],
             "children": buttons + [button("Check", [0, -170], "KitchenBox2Answer.AnswerButton")]}]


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
    if variant == "losesexit":
        v[77] = [back2]
        v[75].append(button("Exit1", [0, 250], "Moves.GameEnding1"))
    return [view(n, controls) for n, controls in sorted(v.items())]


def bar():
    icon = picture("Item5", [0, 0], [84, 84], "view_green.png")
    icon["children"] = [picture("Icon5_1", [22, 22], [40, 40], "view_red.png"),
                        picture("Waku5", [0, 0], [100, 100]),
                        button("Look5", [0, -95], "MoveAboutItems.OpenItem5", (100, 70))]
    slot = {"name": "Slot5", "pos": [0, 20], "size": [100, 100],
            "components": [{"kind": "Image", "picture": "closeup.png"},
                           {"kind": "Button", "onTap": "ItemWaku.ITEM05waku"}],
            "children": [icon]}
    return {"name": "Bar", "pos": [0, -640], "size": [1080, 220], "children": [slot]}


def scene(variant):
    waku = {"Waku5": BAR + "/Slot5/Item5/Waku5"}
    managers = [
        {"kind": "AudioSource"},
        {"kind": "AudioManager", "SeSource": "Managers", "clip": ["se%02d.wav" % n for n in range(36)]},
        {"kind": "Moves", "PanelRooms": ROOMS, "PanelItems": ITEMS},
        dict({"kind": "MoveAboutItems", "PanelItems": ITEMS}, **waku),
        dict({"kind": "ItemWaku"}, **waku),
        {"kind": "IconShowDel", "Item5": BAR + "/Slot5/Item5"},
        {"kind": "ItemIcon", "Icon5_1": BAR + "/Slot5/Item5/Icon5_1"},
        {"kind": "KitchenBox2Answer", "PanelRooms": ROOMS,
         "boxButton": [ROOMS + "/View066/KitchenBox2Answer/Button%d" % k for k in range(1, 7)],
         "boxPicture": ["arrow.png"] * 10, "answer": ANSWER},
        {"kind": "HintBoard", "hintList": "check_winnable", "HintText": "Canvas/Hint"},
    ]
    frame = {"name": "Frame", "pos": [0, 60], "size": VIEW, "clip": True, "children": [
        {"name": "PanelRooms", "size": VIEW, "children": rooms(variant)},
        {"name": "PanelItems", "pos": [-STRIDE, 0], "size": VIEW,
         "children": [cell(name, index) for name, index in CELLS.items()]},
    ]}
    return {"comment": "Generated by tools/make_check_fixtures.py: a small room for the tests of "
                       "the room check (%s)." % variant,
            "objects": [
                {"name": "Flags", "components": [{"kind": "FlagManager"}]},
                {"name": "Fade", "components": [{"kind": "FadeManager"}]},
                {"name": "Managers", "components": managers},
                {"name": "Canvas", "size": [1080, 1920], "children": [
                    frame, bar(),
                    {"name": "Hint", "pos": [0, 800], "size": [1000, 100],
                     "components": [{"kind": "Label", "text": "", "fontSize": 40}]}]},
            ]}


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    content = argv[0] if argv else os.path.join(here, "..", "tests", "check", "content")
    for ending in ["ending1", "ending2"]:
        with open(os.path.join(content, "scenes", ending + ".json"), "w") as out:
            json.dump({"comment": "Generated by tools/make_check_fixtures.py: where the test rooms "
                                  "are left for.", "objects": []}, out, indent=1)
            out.write("\n")
    for variant in ["winnable", "deadend", "skipbox", "losesexit", "badhints"]:
        path = os.path.join(content, "scenes", "check_%s.json" % variant)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as out:
            json.dump(scene(variant), out, indent=1)
            out.write("\n")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
