#!/usr/bin/env python3
"""Writes tests/fixtures/content/scenes/roomlogic.json: a room scene with every inventory
component and one control for each handler of the room rules, the endings, the close-up
viewer and the pump switch, so that loading it checks that every name binds.

It also writes the fixtures' room, rooms/roomlogic/room.json beside the scenes folder: room1's
own data (content/rooms/room1/room.json) driving that scene, so the fixtures play room1's rules.

Usage: make_room_fixture.py OUTPUT.json
"""
import json
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

MOVES = (
    [f"Idou{n}qz" for n in range(1, 26)] + ["StarBotton1qz", "StarBotton2qz"] +
    ["Item1get1qz", "Item1get2qz", "Item1get3qz", "Item2get1qz", "Item3get1qz",
     "Item3get2qz", "Item4get1qz", "Item4get2qz", "Item5get1qz", "Item5get2qz",
     "Item6get1qz", "Item6get2qz", "Item7get1qz", "Item8get1qz", "Item9get1qz",
     "Item10get1qz", "Item10get2qz"] +
    ["Item1use1qz", "Item1use2qz", "Item1use3qz", "Item1use4qz", "Item2use1qz",
     "Item2use2qz", "Item3use1qz", "Item3use2qz", "Item4use1qz", "Item5use1qz",
     "Item5use2qz", "Item6use1qz", "Item6use2qz", "Item6use3qz", "Item7use1qz",
     "Item7use2qz", "Item8use1qz", "Item10use1qz"] +
    ["GameEnding1", "GameEnding2"])
CLOSE_UP = [f"OpenItem{n}" for n in range(1, 11)] + ["ITEM_CLOSE"]
OVERLAYS = ["Icon1_1", "Icon1_2", "Icon2_1", "Icon2_2", "Icon3_1", "Icon3_2", "Icon4_1",
            "Icon5_1", "Icon6_1", "Icon7_1", "Icon9_1", "Icon10_1"]

BAR = "Canvas/Bar"
ROOMS = "Canvas/Frame/PanelRooms"


def button(name, pos, binding, size=80):
    return {"name": name, "pos": pos, "size": [size, size],
            "components": [{"kind": "Button", "onTap": binding}]}


def picture(name, pos, pic, size=60, shown=True):
    o = {"name": name, "pos": pos, "size": [size, size],
         "components": [{"kind": "Image", "picture": pic, "blocksTaps": False}]}
    if not shown:
        o["shown"] = False
    return o


def remote():
    """One button per handler in a grid at the top of the canvas, away from the panels."""
    bindings = ([("Moves", h) for h in MOVES + ["STAGE01"]] + [("MoveAboutItems", h) for h in CLOSE_UP] +
                [("ImageDel", "Del4")])
    columns, step = 12, 88
    children = []
    for i, (kind, handler) in enumerate(bindings):
        row, col = divmod(i, columns)
        pos = [-484 + step * col, 280 - step * row]
        children.append(button("Do" + handler, pos, f"{kind}.{handler}"))
    return {"name": "Remote", "pos": [0, 620], "size": [1080, 680], "children": children}


def slot(n):
    x = -486 + 108 * (n - 1)
    icon = picture(f"Item{n}", [0, 0], "closeup.png", size=90)
    icon["children"] = [picture(o, [0, 0], "arrow.png", size=40)
                        for o in OVERLAYS if o.split("_")[0] == f"Icon{n}"]
    frame = picture(f"Waku{n}", [0, 0], "frame.png", size=100)
    s = button(f"Slot{n}", [x, 0], f"ItemWaku.ITEM{n:02d}waku", size=100)
    s["children"] = [icon, frame]
    return s


def icon_path(overlay):
    n = overlay[len("Icon"):].split("_")[0]
    return f"{BAR}/Slot{n}/Item{n}/{overlay}"


FLAG_PICTURES = [("BarrelThawed", [110], []), ("OrbAmongPots", [], [94]),
                 ("KeyInCupboardLock", [115], [85])]


def scene():
    clips = [f"se{n:02d}.wav" for n in range(36)]
    wakus = {f"Waku{n}": f"{BAR}/Slot{n}/Waku{n}" for n in range(1, 11)}
    managers = [
        {"kind": "AudioSource"},
        {"kind": "AudioManager", "SeSource": "Managers", "clip": clips},
        {"kind": "Moves", "PanelRooms": ROOMS, "PanelItems": "Canvas/Frame/PanelItems"},
        dict({"kind": "MoveAboutItems", "PanelItems": "Canvas/Frame/PanelItems"}, **wakus),
        dict({"kind": "ItemWaku"}, **wakus),
        dict({"kind": "IconShowDel"},
             **{f"Item{n}": f"{BAR}/Slot{n}/Item{n}" for n in range(1, 11)}),
        dict({"kind": "ItemIcon"}, **{o: icon_path(o) for o in OVERLAYS}),
        dict({"kind": "ImageDel"}, **{f"Kesi{n}": f"{ROOMS}/Kesi{n}" for n in range(1, 6)}),
    ]
    kesi = [picture(f"Kesi{n}", [-300 + 150 * (n - 1), 0], "view_green.png", size=100)
            for n in range(1, 6)]
    # Pictures that follow flags: one shown once a spot has changed, one until a thing is
    # taken, one between two steps. They start in the state opposite to a new game's.
    for i, (name, while_set, while_clear) in enumerate(FLAG_PICTURES):
        followed = picture(name, [-300 + 150 * i, 200], "view_green.png", size=100,
                           shown=not while_clear)
        followed["components"].append({"kind": "FlagPicture", "shownWhileSet": while_set,
                                        "shownWhileClear": while_clear})
        kesi.append(followed)
    frame = {"name": "Frame", "pos": [0, -250], "size": [1080, 900], "clip": True, "children": [
        {"name": "PanelRooms", "size": [1080, 900], "children": kesi},
        {"name": "PanelItems", "pos": [-1500, 0], "size": [1080, 900]},
    ]}
    bar = {"name": "Bar", "pos": [0, -820], "size": [1080, 200],
           "children": [slot(n) for n in range(1, 11)]}
    return {
        "comment": "Generated by tools/make_room_fixture.py: every room, close-up and "
                   "inventory handler bound to a control.",
        "objects": [
            # A later copy of the flag store takes its whole object with it, so it sits alone.
            {"name": "Flags", "components": [{"kind": "FlagManager"}]},
            # The fading service keeps its object across loads: nothing else may ride on it.
            {"name": "Fade", "components": [{"kind": "FadeManager"}]},
            {"name": "Managers", "components": managers},
            {"name": "Canvas", "size": [1080, 1920], "children": [frame, remote(), bar]},
        ]}


def fixture_room(scene_name):
    """room1's data as it stands, but for the scene it drives."""
    with open(os.path.join(ROOT, "content", "rooms", "room1", "room.json")) as f:
        text = f.read()
    return re.sub(r'\n  "scene": "[^"]*",', f'\n  "scene": "{scene_name}",', text, count=1)


if __name__ == "__main__":
    with open(sys.argv[1], "w") as out:
        json.dump(scene(), out, indent=1)
        out.write("\n")
    name = os.path.splitext(os.path.basename(sys.argv[1]))[0]
    room_dir = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(sys.argv[1]))),
                            "rooms", name)
    os.makedirs(room_dir, exist_ok=True)
    with open(os.path.join(room_dir, "room.json"), "w") as out:
        out.write(fixture_room(name))
