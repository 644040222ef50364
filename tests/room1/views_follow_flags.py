#!/usr/bin/env python3
"""Every view shows the state it can see: where a close-up or a later view shows a thing opened,
taken, filled, thawed or woken, each view that draws the same thing follows the same flag.

The table below is the list to keep: for each flag that changes what a view shows, the views
that draw the changed thing. A view follows a flag when it holds a picture that switches with
it: a FlagPicture naming the flag, or one of the pictures the changed-spots component hides
(Kesi1..Kesi4). Each such picture must also start as a new game shows it and draw something.
So that no rule is a check that cannot fail, each rule also runs on copies of the scene (and of
the table) broken on purpose, and must report them.

Usage: views_follow_flags.py [SCENE.json]   (default: content/scenes/room1.json)
"""
import json
import os
import re
import sys

import rule_checks

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
SCENE = os.path.join(ROOT, "content", "scenes", "room1.json")
PICTURES = os.path.join(ROOT, "content", "pictures")
sys.path.insert(0, os.path.join(ROOT, "tools"))
sys.dont_write_bytecode = True
from roomkit import png_pixels  # noqa: E402

# The views that draw the star panel: the hub, the landing view, both panel states and the
# views of its open compartments (each draws its own door open).
PANEL_VIEWS = {81, 82, 87, 88, 89, 95, 96, 98}
# flag: (what changes, the views that draw it)
FOLLOWS = {
    87: ("the robot's battery hatch is left open", {1, 17}),
    84: ("the TV cabinet stands open", {1, 17}),
    83: ("the side table's drawer is pulled out", {2}),
    108: ("the vase holds water", {3}),
    109: ("the glass door is unlocked and open, its key in the lock", {3, 37, 43}),
    115: ("the brass key stays in the lower cupboard's lock", {61, 72}),
    85: ("the lower cupboard stands open", {61}),
    112: ("the gold key stays in the tool cabinet's lock", {40, 56}),
    90: ("the tool cabinet stands open", {40}),
    91: ("the colour box stands open", {59}),
    88: ("the digit box stands open", {59}),
    118: ("the machine has power", {115}),
    119: ("the lever is in its socket", {104, 105}),
    89: ("the machine's dome stands open", {115}),
    110: ("the barrel's clasp has thawed", {53}),
    111: ("the alcove is lit", {39}),
    94: ("the orb no longer glows among the pots", {38}),
    116: ("the tree has bloomed, star 1 is awake", {80} | PANEL_VIEWS),
    117: ("the tree bears fruit, star 2 is awake", {80} | PANEL_VIEWS),
    80: ("compartment 1 has been emptied", PANEL_VIEWS - {87, 88}),
    95: ("compartment 2 has been emptied", PANEL_VIEWS - {95, 96}),
    122: ("the valve switch feeds tube 2 (else tube 1)", {111}),
}
# The pictures the changed-spots component hides, and the flag that hides each.
KESI = {"Kesi1": 108, "Kesi2": 118, "Kesi3": 119, "Kesi4": 119}
MIN_DRAWN = 0.01  # of a picture's pixels, opaque


def followers(scene):
    """(view, object, flags it follows, shown at start, picture) of every picture that switches
    with the flags, inside a room view."""
    out = []

    def walk(o, view):
        m = re.fullmatch(r"View(\d{3})", o["name"])
        if m:
            view = int(m.group(1))
        kinds = {c["kind"]: c for c in o.get("components", [])}
        image = kinds.get("Image", {}).get("picture")
        if view and "FlagPicture" in kinds:
            c = kinds["FlagPicture"]
            flags = set(c.get("shownWhileSet", [])) | set(c.get("shownWhileClear", []))
            starts = not c.get("shownWhileSet")
            out.append((view, o["name"], flags, o.get("shown", True), starts, image))
        elif view and o["name"] in KESI:
            out.append((view, o["name"], {KESI[o["name"]]}, o.get("shown", True), True, image))
        for child in o.get("children", []):
            walk(child, view)

    for o in scene["objects"]:
        walk(o, None)
    return out


# ---- the rules: each lists what breaks it ----------------------------------------------------
def every_view_follows_its_flags(scene, table=None):
    table = FOLLOWS if table is None else table
    following = {}
    for view, _, flags, _, _, _ in followers(scene):
        for f in flags:
            following.setdefault(f, set()).add(view)
    return ["view %d draws %s but nothing in it follows flag %d" % (v, what, f)
            for f, (what, views) in sorted(table.items())
            for v in sorted(views - following.get(f, set()))]


def every_follower_is_listed(scene, table=None):
    """A picture following a flag the table does not list for its view is a view the table
    forgot, or a picture in the wrong view."""
    table = FOLLOWS if table is None else table
    return ["View%03d/%s follows flag %d, which the table does not list for view %d"
            % (view, name, f, view)
            for view, name, flags, _, _, _ in followers(scene) for f in sorted(flags)
            if view not in table.get(f, ("", set()))[1]]


def followers_start_as_a_new_game(scene):
    return ["View%03d/%s starts %s, but a new game shows it %s" % (
        view, name, "shown" if shown else "hidden", "shown" if starts else "hidden")
        for view, name, _, shown, starts, _ in followers(scene) if shown != starts]


def followers_draw_something(scene, pictures=PICTURES):
    out = []
    for view, name, _, _, _, image in followers(scene):
        path = os.path.join(pictures, image or "")
        if not image or not os.path.isfile(path):
            out.append("View%03d/%s has no picture file %s" % (view, name, image))
            continue
        width, height, rgba = png_pixels.read_rgba(path)
        opaque = sum(1 for a in rgba[3::4] if a > 128)
        if opaque < MIN_DRAWN * width * height:
            out.append("View%03d/%s: %s draws almost nothing" % (view, name, image))
    return out


RULES = [every_view_follows_its_flags, every_follower_is_listed, followers_start_as_a_new_game,
         followers_draw_something]


# ---- the broken copies ---------------------------------------------------------------------
def find(scene, path):
    objects = scene["objects"]
    hit = None
    for name in path.split("/"):
        hit = next(o for o in objects if o["name"] == name)
        objects = hit.get("children", [])
    return hit


def view_child(scene, view, name):
    rooms = find(scene, "Canvas/Frame/PanelRooms")
    holder = next(o for o in rooms["children"] if o["name"] == "View%03d" % view)
    return next(o for o in holder["children"] if o["name"] == name)


def following(scene, view, flag):
    """The FlagPicture components of a view's pictures that follow `flag`."""
    rooms = find(scene, "Canvas/Frame/PanelRooms")
    holder = next(o for o in rooms["children"] if o["name"] == "View%03d" % view)
    return [c for o in holder["children"] for c in o.get("components", [])
            if c["kind"] == "FlagPicture"
            and flag in c.get("shownWhileSet", []) + c.get("shownWhileClear", [])]


def forget(view, flag):
    """Every picture of the view that follows `flag` stops following anything."""
    def breaking(scene):
        for c in following(scene, view, flag):
            c["kind"] = "Label"
    return breaking


def retarget(view, flag, other):
    """Every picture of the view that follows `flag` follows `other` instead."""
    def breaking(scene):
        for c in following(scene, view, flag):
            for field in ("shownWhileSet", "shownWhileClear"):
                c[field] = [other if f == flag else f for f in c.get(field, [])]
    return breaking


def start_shown(view, name):
    def breaking(scene):
        view_child(scene, view, name)["shown"] = True
    return breaking


def blank_picture(view, name):
    def breaking(scene):
        image = next(c for c in view_child(scene, view, name)["components"]
                     if c["kind"] == "Image")
        image["picture"] = "room/view_%03d_no_such_picture.png" % view
    return breaking


# Each rule with the scene broken as it forbids; the first rule also with the table grown by a
# view that draws the thing but follows nothing.
BROKEN = {
    every_view_follows_its_flags: [forget(53, 110), forget(72, 115), retarget(81, 116, 117)],
    every_follower_is_listed: [retarget(61, 115, 114)],
    followers_start_as_a_new_game: [start_shown(17, "CabinetOpen")],
    followers_draw_something: [blank_picture(115, "DomeOpen")],
}
GROWN_TABLE = {**FOLLOWS, 110: (FOLLOWS[110][0], FOLLOWS[110][1] | {39})}


def main(argv):
    with open(argv[1] if len(argv) > 1 else SCENE) as f:
        scene = json.load(f)
    failed = not rule_checks.run_rules(scene, RULES, BROKEN)
    if not every_view_follows_its_flags(scene, GROWN_TABLE):
        print("every_view_follows_its_flags does not see a view the table adds", file=sys.stderr)
        failed = True
    if not failed:
        print("every view follows the flags of what it draws (%d flags, %d pictures)"
              % (len(FOLLOWS), len(followers(scene))))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
