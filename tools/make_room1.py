#!/usr/bin/env python3
"""Writes content/scenes/room1.json, the room scene, and the pictures it names.

The room's own tables are in tools/rooms/room1/: the views (views.py, one row a view, which
both draws the view and places its controls from the same boxes, so that a picture and its tap
areas cannot drift apart), the parts they are drawn from, the clues, the texts, and one module
per group of components (services, inventory bar, boxes, pump, windows, ...); groups.py puts
them together. A group can be left out while the game does not register its component kinds,
so that the scene still loads. The toolkit (tools/roomkit/) writes the scene, draws the
pictures (SVG below art/room, rasterised with rsvg-convert and reduced to a small palette with
pngquant; a big picture also gets a half-size copy, NAME.half.png, for windows that show the
canvas at half size or less) and writes the two click-only playthroughs.

Usage: make_room1.py [--with GROUP,...] [--without GROUP,...] [--content DIR] [--check]
                     [--scene-only] [--list] [--jobs N]
  --check       write nothing; exit 1 if the scene, a picture or a half-size copy differs from
                what would be written (pictures are compared pixel by pixel, not byte by byte)
  --scene-only  write the scene file only (the pictures are left as they are)
  --list        print each group, whether it is written by default, and its component kinds
Needs rsvg-convert (librsvg2-bin) and pngquant: tools/roomkit/install.sh installs them.
"""
import argparse
import json
import os
import sys

sys.dont_write_bytecode = True  # no caches beside the tools
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "rooms", "room1"))
from roomkit import pictures as kit_pictures  # noqa: E402
from roomkit.scene import differs, scene_text  # noqa: E402

import art  # noqa: E402
import groups as room_groups  # noqa: E402
import inventory  # noqa: E402
import walkthrough  # noqa: E402
from layout import BAR_Y, ROOT  # noqa: E402
from scene_pictures import drawn_pictures  # noqa: E402

TOOL = "tools/make_room1.py"
SCRIPTS = os.path.join(ROOT, "tests", "scripts")
ART = os.path.join(ROOT, "art")
PICTURES_FOLDER = "room"  # below content/pictures: every file in it is this tool's
NOTES = [  # (folder, what its files are written from), each folder's note as its README.md
    (os.path.join(ART, "room"), "the room's tables in `tools/rooms/room1/`"),
    (None, "the room's tables in `tools/rooms/room1/`, by way of the SVG sources in `art/room/`"),
]


def notes(content):
    """(path, text) of the note in each folder the tool writes whole."""
    out = []
    for folder, sources in NOTES:
        folder = folder or os.path.join(content, "pictures", PICTURES_FOLDER)
        out.append((os.path.join(folder, kit_pictures.NOTE), kit_pictures.note_text(TOOL, sources)))
    return out


def playthroughs(scene):
    """The two click-only playthroughs, as (path, text) pairs."""
    def other(name):
        with open(os.path.join(ROOT, "content", "scenes", name + ".json"), encoding="utf-8") as f:
            return json.load(f)

    out = []
    for name, (script, expected) in walkthrough.scripts(scene, inventory.slot_pos, BAR_Y,
                                                        inventory.BADGE_POS[0], other).items():
        out.append((os.path.join(SCRIPTS, name + ".script"), script))
        out.append((os.path.join(SCRIPTS, name + ".expected"), expected))
    return out


def parse_groups(text):
    names = [g for g in (text or "").split(",") if g]
    unknown = [g for g in names if g not in room_groups.GROUPS]
    if unknown:
        raise SystemExit("unknown group(s): %s (groups: %s)"
                         % (", ".join(unknown), ", ".join(room_groups.GROUP_ORDER)))
    return set(names)


def list_groups():
    for name in room_groups.GROUP_ORDER:
        g = room_groups.GROUPS[name]
        print("%-10s %-3s %s" % (name, "on" if g.default else "off", ", ".join(g.kinds)))


def chosen_groups(args):
    drop = parse_groups(args.drop)
    if drop & room_groups.REQUIRED:
        raise SystemExit("the groups %s cannot be left out"
                         % ", ".join(sorted(room_groups.REQUIRED)))
    groups = (room_groups.DEFAULT_GROUPS | parse_groups(args.add)) - drop
    for name in sorted(groups):
        missing = [g for g in room_groups.GROUPS[name].needs if g not in groups]
        if missing:
            raise SystemExit("the group %s needs %s" % (name, ", ".join(missing)))
    return groups


def parse_args(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--with", dest="add", default="",
                        help="groups to write besides the defaults")
    parser.add_argument("--without", dest="drop", default="", help="default groups to leave out")
    parser.add_argument("--content", default=os.path.join(ROOT, "content"))
    parser.add_argument("--check", action="store_true",
                        help="exit 1 if the scene or a picture is not what this script writes")
    parser.add_argument("--scene-only", action="store_true", help="write the scene file only")
    parser.add_argument("--list", action="store_true", help="list the groups and their kinds")
    parser.add_argument("--jobs", type=int, default=4)
    return parser.parse_args(argv)


def main(argv):
    args = parse_args(argv)
    if args.list:
        list_groups()
        return 0
    groups = chosen_groups(args)
    scene = room_groups.build(groups)
    pictures = drawn_pictures(scene)
    path = os.path.join(args.content, "scenes", "room1.json")
    if not args.scene_only and kit_pictures.tools_missing():
        raise SystemExit("missing %s: run tools/roomkit/install.sh"
                         % ", ".join(kit_pictures.tools_missing()))
    # The playthroughs follow the full room only.
    files = [(path, scene_text(scene))] + (
        playthroughs(scene) if groups == room_groups.DEFAULT_GROUPS else [])
    if not args.scene_only:
        files += notes(args.content)
    pipeline = kit_pictures.Pipeline(args.content, ART, art.COLOURS, TOOL)
    if args.check:
        stale = [f for f, t in files if differs(f, t)]
        for f in stale:
            print("%s is not what %s writes; run it again" % (f, TOOL), file=sys.stderr)
        return 0 if pipeline.check(pictures, args.jobs) and not stale else 1
    if not args.scene_only:
        pipeline.write(pictures, art.UI_PICTURES, PICTURES_FOLDER, args.jobs)
    for f, t in files:
        os.makedirs(os.path.dirname(f), exist_ok=True)
        with open(f, "w", encoding="utf-8") as out:
            out.write(t)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
