"""The box codes that the items' pictures give away, as data: what the drawings show and what a
test of the room can hold the boxes' answers against.

- the TV box: the digits of the engraving on the clean magnifier's handle;
- the end box: the tag's symbols read left to right, each turned into its letter by the legend
  inside the golden orb, each letter then an index of the end box's letter set.
"""
import json
import re

from art_shapes import COLOURS, LEGEND, MOTIFS
from items import symbols, things

HANDLE_CODE = "CH 7-3-9"


def tv_box_answer():
    return [int(c) for c in HANDLE_CODE if c.isdigit()]


def end_box_answer():
    legend = dict(LEGEND)
    return [symbols.LETTERS.index(legend[name]) for name in things.TAG_SYMBOLS]


def problems():
    """Faults that would make a clue unreadable or leave a box without its answer."""
    found = []
    letters = dict(LEGEND).values()
    missing = sorted(set(letters) - set(symbols.LETTERS))
    if missing:
        found.append("the end box's letters lack %s of the legend" % ", ".join(missing))
    if len(set(symbols.LETTERS)) != 10:
        found.append("the end box's letter set must hold ten different letters")
    if len({name for name, _ in LEGEND}) != len(LEGEND):
        found.append("a legend symbol stands for two letters")
    return found


def clues_json():
    table = {
        "symbols": {"digit": [str(i) for i in range(10)], "letter": list(symbols.LETTERS),
                    "colour": [name for name, _ in COLOURS]},
        "colourMotifs": MOTIFS,
        "cells": {
            "ITEM3_2": {"engraving": HANDLE_CODE},
            "ITEM3_3": {"engraving": HANDLE_CODE},
            "ITEM4_2": {"symbols": things.TAG_SYMBOLS},
            "ITEM10_5": {"legend": [[name, letter] for name, letter in LEGEND]},
        },
        "answers": {"TvBoxAnswer": tv_box_answer(), "EndBoxAnswer": end_box_answer()},
    }
    return json_text(table)


def json_text(table, sort_keys=False):
    """A table as JSON, each list of plain values on one line, so that the file reads as one."""
    text = json.dumps(table, indent=1, sort_keys=sort_keys)
    return re.sub(r"\[[^\[\]{}]*\]", lambda m: " ".join(m.group(0).split()), text) + "\n"
