#!/usr/bin/env python3
"""The test rooms written by tools are what their tools write: the handler room
(tools/make_room_fixture.py) and the room check's rooms, hint lists and ending scenes
(tools/make_check_fixtures.py). Each tool writes into a scratch folder; every file it writes
must be the committed file byte for byte, so that a fixture edited by hand, or a tool changed
without its output, is named."""
import filecmp
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
ROOM_FIXTURE = os.path.join("tests", "fixtures", "content", "scenes", "roomlogic.json")
CHECK_CONTENT = os.path.join("tests", "check", "content")


def written(folder):
    for where, _, files in os.walk(folder):
        for f in files:
            yield os.path.relpath(os.path.join(where, f), folder)


def faults(scratch):
    out = []
    made = os.path.join(scratch, "roomlogic.json")
    subprocess.run([sys.executable, os.path.join(ROOT, "tools", "make_room_fixture.py"), made],
                   check=True)
    if not filecmp.cmp(made, os.path.join(ROOT, ROOM_FIXTURE), shallow=False):
        out.append(ROOM_FIXTURE)
    content = os.path.join(scratch, "check")
    os.makedirs(os.path.join(content, "scenes"))
    subprocess.run([sys.executable, os.path.join(ROOT, "tools", "make_check_fixtures.py"),
                    content], check=True)
    for name in sorted(written(content)):
        committed = os.path.join(ROOT, CHECK_CONTENT, name)
        if not os.path.exists(committed) or not filecmp.cmp(os.path.join(content, name),
                                                            committed, shallow=False):
            out.append(os.path.join(CHECK_CONTENT, name))
    return out


def main():
    with tempfile.TemporaryDirectory() as scratch:
        found = faults(scratch)
    for path in found:
        print("%s is not what its tool writes; run the tool again" % path, file=sys.stderr)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
