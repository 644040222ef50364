"""Where the room's parts sit on the canvas, and how big its strip is.

The canvas is 1080 x 1920, y up, origin at its centre. From the top: a band kept free for the
top banner, the toolbar, the frame that shows one room view, the inventory bar (two rows of
five slots, each wide enough for a finger) and a band kept free for the bottom banner.
"""
import os

import room_strip
from roomkit import scene

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", ".."))

CANVAS = [1080, 1920]
TOOLBAR_Y = 730
FRAME_POS, VIEW_SIZE = [0, 60], [1080, 1160]
BAR_Y, BAR_SIZE = -665, [1080, 270]
STRIDE = room_strip.STRIDE  # between neighbouring views on both panels

TOOLBAR = "Canvas/Toolbar"

# The strip's size is the room's data (content/rooms/room1/room.json).
VIEW_COUNT = room_strip.VIEW_COUNT
CELLS_PER_GROUP = room_strip.CELLS_PER_ITEM  # close-up cells of items 1..10

WHITE = [1, 1, 1, 1]
MUSIC = "music/room.ogg"


def svg_to_scene(box, size=VIEW_SIZE):
    """A box of a picture (top left, y down) as the position and size of a child object."""
    return scene.svg_to_scene(box, size)


def cell_names():
    return scene.cell_names(CELLS_PER_GROUP)
