"""The lock boxes: their answers, symbol sets and buttons, and the instructions over them."""
from dataclasses import dataclass

from roomkit.scene import ROOMS, image, obj, tap, view_path

import art
import views as room_views
from layout import WHITE, svg_to_scene
from texts import Text
from windows import text_lines


@dataclass
class Box:
    kind: str
    view: int          # the view holding its buttons
    symbols: str       # its symbol set: letter, colour or digit
    answer: list       # one symbol 0..9 per button
    buttons: list      # each button's box in the view's picture


BOXES = [
    Box("EndBoxAnswer", 26, "letter", [4, 5, 9, 0], room_views.BOX_BUTTONS["EndBoxAnswer"]),
    Box("KitchenBox1Answer", 62, "colour", [5, 1, 3, 4, 6, 2],
        room_views.BOX_BUTTONS["KitchenBox1Answer"]),
    Box("KitchenBox2Answer", 66, "digit", [2, 0, 4, 8, 1, 5],
        room_views.BOX_BUTTONS["KitchenBox2Answer"]),
    Box("TvBoxAnswer", 18, "digit", [7, 3, 9], room_views.BOX_BUTTONS["TvBoxAnswer"]),
]


def symbol_picture(symbols, s):
    return "%s/symbol_%s_%d.png" % (art.ITEMS_DIR, symbols, s)


def box_buttons(box):
    out = []
    for k, b in enumerate(box.buttons):
        pos, size = svg_to_scene(b)
        out.append(obj("Button%d" % (k + 1), pos, size,
                       [image(symbol_picture(box.symbols, 0)),
                        tap("%s.PushBotton%d" % (box.kind, k + 1))]))
    return out


# What the symbols of each set are called in the box views' instructions.
SYMBOL_WORDS = {"letter": ("letters", "文字", "글자를"), "colour": ("colours", "色", "색을"),
                "digit": ("digits", "数字", "숫자를")}


def box_instructions(box):
    en, ja, ko = SYMBOL_WORDS[box.symbols]
    n = len(box.answer)
    lines = [Text("Tap a square to change it.", "マスをタップすると変わる。", "칸을 누르면 바뀌어요."),
             Text("Set the %d %s, then tap the lock." % (n, en),
                  "%dつの%sを合わせて錠をタップ。" % (n, ja),
                  "%d개의 %s 맞추고 자물쇠를 눌러요." % (n, ko))]
    return obj("Instructions", [0, 480], [1000, 140], children=text_lines(
        lines, top=33, colour=WHITE))


def add_boxes(room):
    components = []
    for box in BOXES:
        path = view_path(box.view)
        components.append({"kind": box.kind, "PanelRooms": ROOMS,
                           "boxButton": [path + "/Button%d" % k
                                         for k in range(1, len(box.answer) + 1)],
                           "boxPicture": [symbol_picture(box.symbols, s) for s in range(10)],
                           "answer": box.answer})
        room.in_view[box.view].append(box_instructions(box))
        room.in_view[box.view].extend(box_buttons(box))
    room.manager("Boxes", *components)

