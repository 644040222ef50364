#!/usr/bin/env python3
"""Writes a second, small room as content alone into tests/fixtures/study/: its room data
(rooms/study/room.json), its scene (scenes/study.json) and the two scenes it is left for, with
the scene helpers of the room check's fixtures. Nothing of it is compiled: the engine plays it
with the same controller, inventory and box kinds as room1.

  1 hall      a key on the floor; ways to the desk (2) and the door (5)
  2 desk      locked: the key opens it (3)
  3 desk      open, a note in it with the box's code; back to the hall
  4 hall      the key taken
  5 door      a lock box of three digits (TvBoxAnswer), opened once the note is read (6)
  6 door      open: out by the door (ending1) or up the stairs (ending2)

Usage: make_study_room.py [CONTENT_DIR]
"""
import json
import os
import shutil
import sys

from make_check_fixtures import STRIDE, VIEW, button, picture

ROOMS = "Canvas/Frame/PanelRooms"
BAR = "Canvas/Bar"
ANSWER = [3, 1, 4]
SOUNDS = {1: "se01.wav", 9: "se09.wav", 11: "se11.wav", 12: "se12.wav", 14: "se14.wav",
          16: "se16.wav"}
KEY_TAKEN, NOTE_TAKEN, KEY_SELECTED, KEY_USED, DESK_OPEN = 1, 2, 11, 21, 51

ROOM = {
    "comment": "A small room made by content alone: two items, one box, two ways out. "
               "Written by tools/make_study_room.py.",
    "controller": "Moves",
    "scene": "study",
    "strip": {"views": 6, "cellsPerItem": [], "stride": STRIDE},
    "flags": [
        {"flag": 1, "name": "key taken", "kind": "taken", "item": 1},
        {"flag": 2, "name": "note taken", "kind": "taken", "item": 2},
        {"flag": 11, "name": "key selected", "kind": "selected", "item": 1},
        {"flag": 12, "name": "note selected", "kind": "selected", "item": 2},
        {"flag": 21, "name": "key used up", "kind": "usedUp", "item": 1},
        {"flag": 22, "name": "note used up", "kind": "usedUp", "item": 2},
        {"flag": 51, "name": "desk unlocked", "kind": "spot"},
        {"flag": 123, "name": "left by the door", "kind": "leftForEnding"},
        {"flag": 124, "name": "left up the stairs", "kind": "leftForEnding"},
    ],
    "navigation": [
        {"handler": "Idou1qz", "rows": [{"when": ["on 51"], "then": ["view 3"]},
                                        {"when": ["off 51"], "then": ["view 2"]}]},
        {"handler": "Idou2qz", "rows": [{"when": ["on 1"], "then": ["view 4"]},
                                        {"when": ["off 1"], "then": ["view 1"]}]},
    ],
    "items": [
        {"handler": "Item1get1qz", "rows": [{"when": [], "then": ["set 1", "sound 1", "view 4"]}]},
        {"handler": "Item1use1qz", "rows": [
            {"when": ["on 11", "on 1"], "then": ["set 51", "set 21", "clear 11", "sound 11", "view 3"]},
            {"when": [], "then": ["sound 16"]}]},
        {"handler": "Item2get1qz", "rows": [{"when": [], "then": ["set 2", "sound 1"]}]},
    ],
    "endings": [{"handler": "GameEnding1", "scene": "ending1", "flag": 123},
                {"handler": "GameEnding2", "scene": "ending2", "flag": 124}],
    "boxes": [{"kind": "TvBoxAnswer", "enablingFlag": 2, "successView": 6}],
}


def view(n, controls):
    return {"name": "View%03d" % n, "pos": [STRIDE * (n - 1), 0], "size": VIEW,
            "components": [{"kind": "Image", "picture": "view_blue.png", "blocksTaps": False}],
            "children": controls}


def taken_while_clear(o, flag):
    """The thing stays drawn, and tappable, until it is taken."""
    o["components"].append({"kind": "FlagPicture", "shownWhileSet": [], "shownWhileClear": [flag]})
    return o


def box():
    buttons = [button("Button%d" % k, [-200 + 200 * (k - 1), 0], "TvBoxAnswer.PushBotton%d" % k,
                      (150, 150)) for k in range(1, 4)]
    return {"name": "TvBoxAnswer", "pos": [0, 100], "size": [800, 400],
            "children": buttons + [button("Check", [0, -200], "TvBoxAnswer.AnswerButton")]}


def views():
    back = button("Back", [0, -450], "Moves.Idou2qz")
    return [
        view(1, [taken_while_clear(button("Key", [0, -250], "Moves.Item1get1qz"), KEY_TAKEN),
                 button("ToDesk", [-440, 0], "Moves.Idou1qz"),
                 button("ToDoor", [440, 0], "Moves.STAGE05")]),
        view(2, [button("Lock", [0, -100], "Moves.Item1use1qz"), back]),
        view(3, [taken_while_clear(button("Note", [0, -100], "Moves.Item2get1qz"), NOTE_TAKEN),
                 back]),
        view(4, [button("ToDesk", [-440, 0], "Moves.Idou1qz"),
                 button("ToDoor", [440, 0], "Moves.STAGE05")]),
        view(5, [box(), back]),
        view(6, [button("Door", [0, 250], "Moves.GameEnding1"),
                 button("Stairs", [300, -100], "Moves.GameEnding2"), back]),
    ]


def slot(n, x):
    icon = picture("Item%d" % n, [0, 0], [84, 84], "view_green.png")
    icon["children"] = [picture("Waku%d" % n, [0, 0], [100, 100])]
    return {"name": "Slot%d" % n, "pos": [x, 20], "size": [100, 100],
            "components": [{"kind": "Image", "picture": "closeup.png"},
                           {"kind": "Button", "onTap": "ItemWaku.ITEM%02dwaku" % n}],
            "children": [icon]}


def scene():
    waku = {"Waku%d" % n: BAR + "/Slot%d/Item%d/Waku%d" % (n, n, n) for n in (1, 2)}
    managers = [
        {"kind": "AudioSource"},
        {"kind": "AudioManager", "SeSource": "Managers",
         "clip": [SOUNDS.get(n, "") for n in range(max(SOUNDS) + 1)]},
        {"kind": "Moves", "PanelRooms": ROOMS},
        dict({"kind": "ItemWaku"}, **waku),
        {"kind": "IconShowDel", "Item1": BAR + "/Slot1/Item1", "Item2": BAR + "/Slot2/Item2"},
        {"kind": "TvBoxAnswer", "PanelRooms": ROOMS,
         "boxButton": [ROOMS + "/View005/TvBoxAnswer/Button%d" % k for k in range(1, 4)],
         "boxPicture": ["arrow.png"] * 10, "answer": ANSWER},
    ]
    frame = {"name": "Frame", "pos": [0, 60], "size": VIEW, "clip": True, "children": [
        {"name": "PanelRooms", "size": VIEW, "children": views()}]}
    bar = {"name": "Bar", "pos": [0, -640], "size": [1080, 220],
           "children": [slot(1, -60), slot(2, 60)]}
    return {"comment": "Generated by tools/make_study_room.py: the second room, content alone.",
            "objects": [
                {"name": "Flags", "components": [{"kind": "FlagManager"}]},
                {"name": "Fade", "components": [{"kind": "FadeManager"}]},
                {"name": "Managers", "components": managers},
                {"name": "Canvas", "size": [1080, 1920], "children": [frame, bar]}]}


def write_json(path, value):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as out:
        json.dump(value, out, indent=1)
        out.write("\n")


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    fixtures = os.path.join(here, "..", "tests", "fixtures")
    content = argv[0] if argv else os.path.join(fixtures, "study")
    write_json(os.path.join(content, "settings.json"),
               {"comment": "The second room's content: a room made by content alone.",
                "room": "study", "startScene": "study"})
    write_json(os.path.join(content, "rooms", "study", "room.json"), ROOM)
    write_json(os.path.join(content, "scenes", "study.json"), scene())
    for ending in ["ending1", "ending2"]:
        write_json(os.path.join(content, "scenes", ending + ".json"),
                   {"comment": "Generated by tools/make_study_room.py: where the room is left for.",
                    "objects": []})
    for folder, names in [("pictures", ["arrow.png", "closeup.png", "frame.png", "view_blue.png",
                                        "view_green.png"]), ("sounds", sorted(SOUNDS.values()))]:
        os.makedirs(os.path.join(content, folder), exist_ok=True)
        for name in names:
            shutil.copyfile(os.path.join(fixtures, "content", folder, name),
                            os.path.join(content, folder, name))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
