#!/usr/bin/env python3
"""The four boxes' answers in the room scene agree with the clues the room shows.

The answers are read from content/scenes/room1.json (what the boxes check); the clues from
tools/rooms/room1/clues.py, the table the pictures are drawn from (the timer's display, the hot
mugs, the tag and the legend, the magnifier's engraving). Also checks that the pictures of
the clue views were drawn from that table: the mugs' colours and signs in view 16.
"""
import json
import os
import re
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tools"))
sys.path.insert(0, os.path.join(ROOT, "tools", "rooms", "room1"))
import clues  # noqa: E402


def answers(scene):
    out = {}

    def walk(o):
        for c in o.get("components", []):
            if "answer" in c:
                out[c["kind"]] = c["answer"]
        for child in o.get("children", []):
            walk(child)

    for o in scene["objects"]:
        walk(o)
    return out


def digits(text):
    return [int(d) for d in re.sub(r"\D", "", text)]


def expected():
    return {
        "TvBoxAnswer": digits(clues.MAGNIFIER_ENGRAVING),
        "KitchenBox2Answer": digits(clues.TIMER_DISPLAY),
        "KitchenBox1Answer": [clues.colour_index(c) for c in clues.HOT_MUGS],
        "EndBoxAnswer": [clues.LETTERS.index(clues.LEGEND[s]) for s in clues.TAG],
    }


def problems(scene, mugs_svg):
    out = []
    found = answers(scene)
    for kind, answer in expected().items():
        if found.get(kind) != answer:
            out.append("%s checks %s, its clue gives %s" % (kind, found.get(kind), answer))
    # Each letter of the legend stands for one symbol, and the tag reads a word of them.
    if len(set(clues.LEGEND.values())) != len(clues.LEGEND):
        out.append("the legend gives one letter to two symbols")
    if sorted(clues.LEGEND.values()) != sorted(clues.LETTERS):
        out.append("the legend's letters are not the end box's letters")
    # The hot mugs of view 16, left to right, in the clue's colours.
    fills = [c for c in re.findall(r'fill="(#[0-9A-Fa-f]{6})"', mugs_svg)
             if c in {colour for _, _, colour, _ in clues.COLOURS}]
    shown = [c for c in fills if c in [clues.colour_of(m) for m in clues.HOT_MUGS]]
    if shown != [clues.colour_of(m) for m in clues.HOT_MUGS]:
        out.append("view 16 shows the mugs' colours as %s" % shown)
    if any(clues.motif_of(m) == clues.motif_of("white") for m in clues.HOT_MUGS):
        out.append("a hot mug carries the sign of the cold white")
    return out


def main():
    with open(os.path.join(ROOT, "content", "scenes", "room1.json"), encoding="utf-8") as f:
        scene = json.load(f)
    with open(os.path.join(ROOT, "art", "room", "view_016.svg"), encoding="utf-8") as f:
        mugs = f.read()
    bad = problems(scene, mugs)
    for p in bad:
        print(p, file=sys.stderr)
    # A scene whose answer is off by one step must be caught.
    off = json.loads(json.dumps(scene))

    def bump(o):
        for c in o.get("components", []):
            if c.get("kind") == "KitchenBox2Answer":
                c["answer"] = c["answer"][:-1] + [(c["answer"][-1] + 1) % 10]
        for child in o.get("children", []):
            bump(child)
    for o in off["objects"]:
        bump(o)
    if not problems(off, mugs):
        print("a wrong answer went unnoticed", file=sys.stderr)
        bad.append("self-check")
    print("%d boxes checked against their clues" % len(expected()))
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
