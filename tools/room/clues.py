"""What the room's clues show, in one place: the pictures draw from these values, and a test
reads them beside the box answers of the scene to check that the two agree."""

# The kitchen timer's display (view 77), read left to right onto the digit box's buttons.
TIMER_DISPLAY = "20:48:15"

# The TV box's code as engraved on the clean magnifier's handle (close-up ITEM3_2).
MAGNIFIER_ENGRAVING = "CH 7-3-9"

# The colour box's symbols: index, colour, and the motif that tells it without colour vision.
COLOURS = [
    (0, "white", "#F4F1EA", "plain"), (1, "red", "#D8433B", "triangle"),
    (2, "orange", "#EE8A2E", "square"), (3, "yellow", "#F2D03B", "dot"),
    (4, "green", "#4FA544", "cross"), (5, "blue", "#3E6FD0", "wave"),
    (6, "purple", "#8A4FC0", "diamond"), (7, "pink", "#EE8FB8", "heart"),
    (8, "brown", "#8A5A34", "zigzag"), (9, "black", "#26222A", "spiral"),
]
# The six heat mugs of view 16, left to right (hooks 1 to 6).
HOT_MUGS = ["blue", "red", "yellow", "green", "purple", "orange"]

# The end box's letters, symbol index 0..9, and the legend engraved inside the golden orb.
LETTERS = "AEILNORSTV"
LEGEND = {"moon": "N", "leaf": "O", "star": "V", "drop": "A", "sun": "S", "key": "T",
          "flower": "E", "cloud": "R", "bell": "I", "feather": "L"}
# The brass tag, read from the end with its hole (left) to the arrow's tip.
TAG = ["moon", "leaf", "star", "drop"]


def colour_index(name):
    return next(i for i, n, _, _ in COLOURS if n == name)


def colour_of(name):
    return next(c for _, n, c, _ in COLOURS if n == name)


def motif_of(name):
    return next(m for _, n, _, m in COLOURS if n == name)
