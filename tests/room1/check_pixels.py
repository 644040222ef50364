#!/usr/bin/env python3
"""tools/make_room1.py --check compares pictures and their half-size copies by their pixels: a
committed picture written again with other compression passes, one with a single pixel changed
fails and is named, and so do a missing half-size copy, a copy of another view's copy and a
1 x 1 copy."""
import os
import shutil
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
from roomkit.png_pixels import read_rgba  # noqa: E402
from roomkit.png_write import RGBA, encode, png  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
TOOL = os.path.join(ROOT, "tools", "make_room1.py")
ROOM = os.path.join("pictures", "room")
CHANGED = ["view_001.png", "view_001.half.png"]  # rewritten in both cases, a pixel changed in one
MISSING = "view_002.half.png"  # removed where the check must fail
SWAPPED = ("view_010.half.png", "view_003.half.png")  # another view's copy in its place
BLANK = "view_004.half.png"  # written as 1 x 1


def copy_content(into):
    shutil.copytree(os.path.join(ROOT, "content"), into, symlinks=True)


def rewrite(path, change_a_pixel):
    """Writes the picture again as RGBA without a palette (other bytes, the same pixels); with
    its first pixel's red inverted and made opaque when `change_a_pixel`."""
    width, height, rgba = read_rgba(path)
    pixels = bytearray(rgba)
    if change_a_pixel:
        pixels[0] ^= 0xFF
        pixels[3] = 0xFF
    stride = width * 4
    raw = b"".join(b"\x00" + pixels[y * stride:(y + 1) * stride] for y in range(height))
    with open(path, "wb") as f:
        f.write(encode(width, height, raw, RGBA))


def check(content):
    return subprocess.run([sys.executable, TOOL, "--check", "--content", content],
                          stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)


def main():
    failed = False
    with tempfile.TemporaryDirectory() as scratch:
        for change, should_pass in ((False, True), (True, False)):
            content = os.path.join(scratch, "changed" if change else "recompressed")
            copy_content(content)
            for name in CHANGED:
                rewrite(os.path.join(content, ROOM, name), change)
            if change:
                os.remove(os.path.join(content, ROOM, MISSING))
                shutil.copy(os.path.join(content, ROOM, SWAPPED[0]),
                            os.path.join(content, ROOM, SWAPPED[1]))
                with open(os.path.join(content, ROOM, BLANK), "wb") as f:
                    f.write(png(1, 1, (255, 255, 255)))
            result = check(content)
            if (result.returncode == 0) != should_pass:
                print("%s picture: --check %s" % ("a changed" if change else "a recompressed",
                                                   "passed" if should_pass is False else
                                                   "failed: " + result.stderr), file=sys.stderr)
                failed = True
            elif not should_pass:
                named = CHANGED + [SWAPPED[1], BLANK]
                for name, why in [(n, "drawn differently") for n in named] + [(MISSING,
                                                                              "missing")]:
                    if "room/%s: %s" % (name, why) not in result.stderr:
                        print("--check did not name %s as %s: %s" % (name, why, result.stderr),
                              file=sys.stderr)
                        failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
