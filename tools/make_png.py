#!/usr/bin/env python3
"""Writes a plain one-colour PNG: make_png.py FILE WIDTH HEIGHT RRGGBB."""
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from roomkit.png_write import png, rgb  # noqa: E402

if __name__ == "__main__":
    path, w, h, colour = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), sys.argv[4]
    with open(path, "wb") as f:
        f.write(png(w, h, rgb(colour)))
