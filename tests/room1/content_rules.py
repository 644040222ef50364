#!/usr/bin/env python3
"""The room's content rules (docs/room.md, "Content rules"), checked on the scene file.

Each rule is a function that lists what breaks it. The game's scene must break none; and so
that no rule is a check that cannot fail, each rule also runs on a copy of the scene broken on
purpose in the way the rule forbids, and must report it.

Usage: content_rules.py [SCENE.json]   (default: content/scenes/room1.json)
"""
import json
import os
import re
import sys

import rule_checks

HERE = os.path.dirname(os.path.abspath(__file__))
SCENE = os.path.join(HERE, "..", "..", "content", "scenes", "room1.json")
MIN_TAP = 120

# Views that hold a pick-up ("before" views), and the lock views of the boxes.
PICKUP_VIEWS = {6, 11, 19, 24, 30, 33, 41, 48, 57, 63, 67, 70, 87, 95, 100, 113}
LOCK_VIEWS = {18, 62, 66}
# A spot that spends or changes an item, and the only places it may sit.
ONLY_IN = {
    "Moves.GameEnding1": {"View036"}, "Moves.GameEnding2": {"View027"},
    "Moves.Item4use1qz": {"View108", "View110"}, "Moves.Item10use1qz": {"View052"},
    "Moves.Item5use1qz": {"View078"}, "Moves.Item5use2qz": {"View104"},
    "Moves.Item7use1qz": {"View008"},
    "Moves.Item8use1qz": {"ITEM9_1"}, "Moves.Item6use1qz": {"ITEM2_2"},
    "Moves.Idou1qz": {"ITEM9_2"}, "Moves.Idou25qz": {"ITEM10_2"},
    "Moves.Item3use1qz": {"ITEM10_3", "ITEM10_4"},
    "Ponpu.BallUp": {"View111"}, "ImageDel.Del4": {"View111"},
    "Moves.StarBotton1qz": {"View081"}, "Moves.StarBotton2qz": {"View089"},
}
UNUSED_VIEWS = {22, 23, 28, 29, 32, 47, 50, 51, 54, 90, 91, 92, 93, 94, 119, 120}


def controls(scene):
    """(place, path, binding, size) of every button; place is the view or cell holding it."""
    out = []

    def walk(o, path, place):
        path = path + "/" + o["name"]
        if re.fullmatch(r"View\d{3}|ITEM\d+_\d+", o["name"]):
            place = o["name"]
        for c in o.get("components", []):
            if c["kind"] == "Button":
                out.append((place, path, c["onTap"], o.get("size", [0, 0])))
        for child in o.get("children", []):
            walk(child, path, place)

    for o in scene["objects"]:
        walk(o, "", None)
    return out


def view_number(binding):
    m = re.fullmatch(r"Moves\.STAGE(\d+)", binding)
    return int(m.group(1)) if m else None


# ---- the rules: each lists what breaks it ------------------------------------------------
def spots_in_their_places(scene):
    """R4, R5, R7, R8 and the endings: a spot that spends or changes an item, an item-on-item
    spot, a pump control, a star button or an ending sits only where its state is shown."""
    return ["%s is bound to %s; only %s may be" % (path, b, ", ".join(sorted(ONLY_IN[b])))
            for place, path, b, _ in controls(scene) if b in ONLY_IN and place not in ONLY_IN[b]]


def no_way_into_a_pickup(scene):
    """R1 and R6: no arrow, back arrow or hot spot shows a view that holds a pick-up or a box's
    lock view directly; those come only through their rule."""
    return ["%s shows view %d directly" % (path, view_number(b))
            for _, path, b, _ in controls(scene)
            if view_number(b) in PICKUP_VIEWS | LOCK_VIEWS]


def no_cell_bound_directly(scene):
    """Cells come only through the examine badges, the rules and the use handlers."""
    return ["%s opens %s directly" % (path, b) for _, path, b, _ in controls(scene)
            if re.fullmatch(r"(Moves|MoveAboutItems)\.ITEM\d+_\d+", b)]


def pump_success_view_holds_only_the_flask(scene):
    """R7: view 113 has no control but the flask."""
    return ["%s is in view 113 besides the flask" % path for place, path, b, _ in controls(scene)
            if place == "View113" and b != "Moves.Item6get2qz"]


def unused_views_lead_to_view_1(scene):
    """R9: a view that no rule names carries one arrow, to view 1. The room's remarks on its
    things are no way on: they change nothing."""
    out = []
    for n in sorted(UNUSED_VIEWS):
        bound = [b for place, _, b, _ in controls(scene)
                 if place == "View%03d" % n and not b.startswith("RoomRemark.")]
        if bound != ["Moves.STAGE01"]:
            out.append("view %d offers %s, not one arrow to view 1" % (n, bound))
    return out


def unused_views_are_never_shown(scene):
    """No control leads into a view that no rule names."""
    return ["%s shows the unused view %d" % (path, view_number(b))
            for _, path, b, _ in controls(scene) if view_number(b) in UNUSED_VIEWS]


def every_control_fits_a_finger(scene):
    return ["%s is %gx%g, less than %d across" % (path, w, h, MIN_TAP)
            for _, path, _, (w, h) in controls(scene) if min(w, h) < MIN_TAP]


RULES = [spots_in_their_places, no_way_into_a_pickup, no_cell_bound_directly,
         pump_success_view_holds_only_the_flask, unused_views_lead_to_view_1,
         unused_views_are_never_shown, every_control_fits_a_finger]


# ---- the broken copies: one per rule, each breaking it in the way the rule forbids ----------
def find(scene, name):
    def walk(objects):
        for o in objects:
            if o["name"] == name:
                return o
            hit = walk(o.get("children", []))
            if hit:
                return hit
        return None
    return walk(scene["objects"])


def add_button(scene, holder, binding, size=(200, 200)):
    find(scene, holder).setdefault("children", []).append(
        {"name": "Extra", "pos": [0, 0], "size": list(size),
         "components": [{"kind": "Button", "onTap": binding}]})


BROKEN = {
    spots_in_their_places: [lambda s: add_button(s, "View004", "Moves.GameEnding2"),
                            lambda s: add_button(s, "View110", "Ponpu.BallUp"),
                            lambda s: add_button(s, "ITEM2_1", "Moves.Item6use1qz"),
                            lambda s: add_button(s, "View089", "Moves.StarBotton1qz")],
    no_way_into_a_pickup: [lambda s: add_button(s, "View025", "Moves.STAGE24"),
                           lambda s: add_button(s, "View059", "Moves.STAGE62")],
    no_cell_bound_directly: [lambda s: add_button(s, "View001", "MoveAboutItems.ITEM9_3")],
    pump_success_view_holds_only_the_flask: [
        lambda s: add_button(s, "View113", "Moves.Idou24qz")],
    unused_views_lead_to_view_1: [lambda s: add_button(s, "View050", "Moves.STAGE02")],
    unused_views_are_never_shown: [lambda s: add_button(s, "View001", "Moves.STAGE22")],
    every_control_fits_a_finger: [lambda s: add_button(s, "View001", "Moves.STAGE02",
                                                       (300, 100))],
}


def main(argv):
    path = argv[0] if argv else SCENE
    with open(path, encoding="utf-8") as f:
        scene = json.load(f)
    failed = not rule_checks.run_rules(scene, RULES, BROKEN)
    print("%d content rules checked" % len(RULES))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
