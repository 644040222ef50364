"""What the room's clues show, in one place: the pictures draw from these values, and a test
reads them beside the box answers of the scene to check that the two agree. The clues inside
the item close-ups (the magnifier's engraving, the tag, the legend) and the colour signs come
from the item pictures' own tables, which draw them."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
import art_shapes  # noqa: E402
from items import clues as item_clues, symbols as item_symbols, things as item_things  # noqa

# The kitchen timer's display (view 77), read left to right onto the digit box's buttons.
TIMER_DISPLAY = "20:48:15"

# The TV box's code as engraved on the clean magnifier's handle (close-up ITEM3_2).
MAGNIFIER_ENGRAVING = item_clues.HANDLE_CODE

# The colour box's symbols: index, colour, and the motif that tells it without colour vision;
# the box's buttons and the hot mugs draw the same motifs.
COLOURS = [(i, name, colour, art_shapes.MOTIFS[i])
           for i, (name, colour) in enumerate(art_shapes.COLOURS)]
# The six heat mugs of view 16, left to right (hooks 1 to 6).
HOT_MUGS = ["blue", "red", "yellow", "green", "purple", "orange"]

# The end box's letters, symbol index 0..9, and the legend engraved inside the golden orb.
LETTERS = item_symbols.LETTERS
LEGEND = dict(art_shapes.LEGEND)
# The brass tag, read from the end with its hole (left) to the arrow's tip.
TAG = list(item_things.TAG_SYMBOLS)


def colour_index(name):
    return next(i for i, n, _, _ in COLOURS if n == name)


def colour_of(name):
    return next(c for _, n, c, _ in COLOURS if n == name)


def motif_of(name):
    return next(m for _, n, _, m in COLOURS if n == name)
