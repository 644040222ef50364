#!/usr/bin/env python3
"""Writes the hint walks tests/scripts/hints_ending1 and hints_ending2 (script and expected
output) from the click-only playthroughs room1_ending1 and room1_ending2: the same clicks, with
`print hint` and `print hinttext` wherever the step before moved the hint on, so that each
step is preceded by the hint that names it. The second walk takes the first ending, as the
window says while it is open, then the title's continue and the rest of the chain.

Needs a built ./build/escape. Usage: make_hint_walks.py
"""
import os
import sys

sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from roomkit.runner import play  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, ".."))
E1 = open(ROOT + "/tests/scripts/room1_ending1.script").read().splitlines()
E2 = open(ROOT + "/tests/scripts/room1_ending2.script").read().splitlines()

def body(lines):
    # drop the header comment lines
    return [l for l in lines if not l.startswith("# ")]

start_room = next(i for i, l in enumerate(E1) if "HowToClose" in l) + 1
cab = next(i for i, l in enumerate(E2) if "40 ToolCabinet" in l)

e1 = body(E1)
back_to_room = [
    "wait 6.1", "tap OnTitle", "wait 6.2", "print scene", "wait 9.5", "tap StartScene", "wait 4.2",
    "print scene", "wait 1.6",
    "click -456 55   # 1 ToLeft", "click -456 55   # 4 ToLeft", "click 230 165   # 3 GlassDoor",
    "click 0 110   # 37 Lock", "click 456 55   # 38 ToRight", "click 456 55   # 39 ToRight",
]
after = E2[cab:]
k = next(i for i, l in enumerate(after) if "slot 1" in l)
# The gold key is still selected from the front door (its frame shows it): the playthrough's
# own tap on its slot would put it away, so one tap more puts it away first.
after.insert(k, "click -500 -598   # slot 1 beside its badge (puts away the key still selected)")
e2 = body(E1) + back_to_room + after

def is_move(l):
    return l.startswith(("click", "tap", "wait", "call"))

def candidates(lines, first):
    out, marks = [], []
    inside = True
    for i, l in enumerate(lines):
        if i == first:
            out.append("print hint")
            marks.append(len(out) - 1)
        out.append(l)
        if "36 Path" in l or "27 Passage" in l or "Path" in l.split("#")[-1]:
            inside = False
        if "StartScene" in l:
            inside = "soon"
        if inside == "soon" and l.startswith("wait 1.6"):
            inside = True
        if i >= first and is_move(l) and inside is True:
            out.append("print hint")
            marks.append(len(out) - 1)
    return out, marks

def run(lines):
    return play(lines, ROOT + "/build/escape", ROOT + "/content")

def make(lines, first, header, name):
    """The room is on screen from line `first`: a `print hint` there and after each move, run,
    and kept only where the hint changed."""
    cand, marks = candidates(lines, first)
    out, err, rc = run(cand)
    if rc != 0:
        print(err); sys.exit(1)
    hints = [l for l in out.splitlines() if l.startswith("hint ")]
    assert len(hints) == len(marks), (len(hints), len(marks))
    keep, last = set(), None
    for m, h in zip(marks, hints):
        if h != last:
            keep.add(m)
            last = h
    final = []
    for i, l in enumerate(cand):
        if l == "print hint":
            if i in keep:
                final += ["print hint", "print hinttext"]
        else:
            final.append(l)
    text = header + "\n".join(final) + "\n"
    open(ROOT + "/tests/scripts/" + name + ".script", "w").write(text)
    out, err, rc = run(text.splitlines())
    if rc != 0:
        sys.exit(name + ": " + err)
    open(ROOT + "/tests/scripts/" + name + ".expected", "w").write(out)

H1 = """# content: game
# The hint window followed to the first ending, from the splash of a first run: the clicks of
# the room1_ending1 playthrough, with the hint and its text printed before each step, that is
# wherever the step before moved the hint on. The window is opened twice at the start: the
# second opening, with nothing done, shows the plainer line.
"""
H2 = """# content: game
# The hint window followed to both endings, as a player who leans on it would: the first ending
# while it is open, then the title's continue, then what the window says next (the tool
# cabinet, the tonic, the second watering, the star, the orb, the hatch). The hint and its text
# are printed wherever a step moved the hint on.
"""
def main():
    first = start_room - sum(1 for l in E1[:start_room] if l.startswith("# "))
    make(e1[:first] + WIN + e1[first:], first, H1, "hints_ending1")
    make(e2, first, H2, "hints_ending2")
    return 0


WIN = ["call MovesWindow.HINTOpen", "wait 1", "print hinttext", "call MovesWindow.HINTClose", "wait 1",
       "call MovesWindow.HINTOpen   # again, nothing done since", "wait 1", "print hinttext",
       "call MovesWindow.HINTClose", "wait 1"]
if __name__ == "__main__":
    sys.exit(main())
