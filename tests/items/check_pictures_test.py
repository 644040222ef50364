#!/usr/bin/env python3
"""The items' picture check compares what pictures show, not their bytes: a picture written
again with other compression passes, one changed pixel or one changed source fails, and a big
picture's half-size copy is compared like the picture."""
import os
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
TOOLS = os.path.join(ROOT, "tools")
sys.dont_write_bytecode = True
sys.path.insert(0, TOOLS)
from roomkit.png_pixels import read_rgba  # noqa: E402
from roomkit.png_write import RGBA, encode  # noqa: E402

PICTURE = "icon5_1.png"
CELL, CELL_COPY = "cell_ITEM1_1.png", "cell_ITEM1_1.half.png"


def run_check(art, pictures, picture=PICTURE):
    """The check, rendering only the picture the cases change (the full check is a test of
    its own)."""
    r = subprocess.run([sys.executable, os.path.join(TOOLS, "make_items.py"), "--check",
                        "--only", picture, "--art", art, "--pictures", pictures],
                       stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    return r.returncode, r.stderr


def rewrite(path, change_pixel=False):
    """Writes the picture again as plain RGBA rows, optionally with its first shown pixel
    turned another colour."""
    width, height, rgba = read_rgba(path)
    data = bytearray(rgba)
    if change_pixel:
        i = next(i for i in range(3, len(data), 4) if data[i] == 255) - 3
        data[i] = (data[i] + 128) % 256
    stride = width * 4
    raw = b"".join(b"\0" + bytes(data[y * stride:(y + 1) * stride]) for y in range(height))
    with open(path, "wb") as f:
        f.write(encode(width, height, raw, RGBA))


def expect(condition, message):
    if not condition:
        print("FAILED: " + message)
        sys.exit(1)


def main():
    with tempfile.TemporaryDirectory() as tmp:
        art, pictures = os.path.join(tmp, "art"), os.path.join(tmp, "pictures")
        shutil.copytree(os.path.join(ROOT, "art", "items"), art)
        shutil.copytree(os.path.join(ROOT, "content", "pictures", "items"), pictures)
        code, err = run_check(art, pictures)
        expect(code == 0, "the committed pictures pass: " + err)

        target = os.path.join(pictures, PICTURE)
        before = open(target, "rb").read()
        rewrite(target)
        expect(open(target, "rb").read() != before, "the rewritten file has other bytes")
        code, err = run_check(art, pictures)
        expect(code == 0, "other bytes, same pixels pass: " + err)

        rewrite(target, change_pixel=True)
        code, err = run_check(art, pictures)
        expect(code == 1 and PICTURE in err and "1 pixels" in err,
               "one changed pixel fails and is named: " + err)

        shutil.copy(os.path.join(ROOT, "content", "pictures", "items", PICTURE), target)

        copy = os.path.join(pictures, CELL_COPY)
        rewrite(copy)
        code, err = run_check(art, pictures, CELL)
        expect(code == 0, "a half-size copy with other bytes, same pixels passes: " + err)
        rewrite(copy, change_pixel=True)
        code, err = run_check(art, pictures, CELL)
        expect(code == 1 and CELL_COPY + " differs" in err and CELL + " " not in err,
               "a changed pixel in a half-size copy fails and names the copy: " + err)
        os.remove(copy)
        code, err = run_check(art, pictures)
        expect(code == 1 and CELL_COPY + " is missing" in err,
               "a missing half-size copy fails, even when other pictures are compared: " + err)
        code, err = run_check(art, pictures, CELL)
        expect(code == 1 and CELL_COPY + " is missing" in err,
               "a missing half-size copy fails where its picture is compared: " + err)
        shutil.copy(os.path.join(ROOT, "content", "pictures", "items", CELL_COPY), copy)

        with open(os.path.join(art, "cells.json"), "a") as f:
            f.write(" ")
        code, err = run_check(art, pictures)
        expect(code == 1 and "cells.json" in err, "a changed source fails: " + err)

        os.remove(os.path.join(pictures, "symbol_digit_3.png"))
        open(os.path.join(pictures, "symbol_digit_33.png"), "wb").write(before)
        code, err = run_check(art, pictures)
        expect(code == 1 and "symbol_digit_3.png is missing" in err and
               "symbol_digit_33.png is made by nothing" in err,
               "a missing and a stray picture fail: " + err)
    print("the picture check compares pixels")


if __name__ == "__main__":
    main()
