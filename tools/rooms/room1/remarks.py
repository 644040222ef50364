"""The room's remark: the line that answers a tap that changes nothing."""
import re

from roomkit.scene import ITEMS, ROOMS, image, obj

import texts
from layout import WHITE


# One line over the top of the view for two seconds, light on dark, clear of the inventory
# bar and of the back arrows at the bottom of the views; it lets every tap through.
AFTER_USE = "RoomRemark.AfterUse"
REMARK_POS, REMARK_SIZE = [0, 575], [1000, 110]
SOFT_FAILURE_SOUND = 12
# The handlers' own "no": a key that does not fit, a star pressed while it sleeps.
REFUSAL_SOUNDS = [16, SOFT_FAILURE_SOUND]


def is_use(binding):
    """An item-use handler, or a star-panel control or a box's check that may refuse: the tap
    answers through the room's remark when it changes nothing."""
    return re.fullmatch(r"(Moves\.)?(Item\d+use\d+qz|Idou1[78]qz|StarBotton\dqz)"
                        r"|\w+\.AnswerButton", binding) is not None


def remark_line(text, with_item=None):
    """The data of a line that the room's remark shows (RoomRemark reads it)."""
    line = {"kind": "RemarkLine", "text": text.en, "JapaneseText": text.ja, "koreanText": text.ko}
    if with_item is not None:
        line.update(withItemText=with_item.en, withItemJapaneseText=with_item.ja,
                    withItemKoreanText=with_item.ko)
    return line


def triple(text):
    return [text.en, text.ja, text.ko]


def add_remarks(room):
    room.manager("Remarks", {
        "kind": "RoomRemark", "Remark": "Canvas/Remark", "RemarkText": "Canvas/Remark/Text",
        "PanelRooms": ROOMS, "PanelItems": ITEMS, "showFor": 2,
        "failSound": SOFT_FAILURE_SOUND, "refusalSounds": REFUSAL_SOUNDS,
        "nothingSpecial": triple(texts.NOTHING_SPECIAL), "doesNotFit": triple(texts.DOES_NOT_FIT),
        "combineInCloseUp": triple(texts.COMBINE_IN_CLOSE_UP),
        "variantFlags": sorted(texts.VARIANT_LINES),
        "variantLines": [line for flag in sorted(texts.VARIANT_LINES)
                         for line in triple(texts.VARIANT_LINES[flag])]})
    # The label's text is the remark's to set, in the device's language.
    room.layers.append(obj("Remark", REMARK_POS, REMARK_SIZE,
                           [image("room/remark.png", blocks_taps=False)],
                           [obj("Text", None, REMARK_SIZE,
                                [{"kind": "Label", "text": "", "fontSize": texts.REMARK_SIZE,
                                  "color": WHITE}])], shown=False))

