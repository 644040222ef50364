"""The room's controls and labels: a control is a picture with a button and, over it, a caption
in the colour that reads best on it; a label carries its translations beside it."""
from roomkit.png_write import rgb
from roomkit.scene import image, obj

import art
from layout import WHITE
from texts import Text


def dark(pic):
    """Whether a caption on this picture reads better in white than in black."""
    red, green, blue = rgb(art.UI_PICTURES.get(pic, "FFFFFF"))
    return 0.299 * red + 0.587 * green + 0.114 * blue < 140


def control(name, pos, size, binding, pic="room/button.png", text=None, children=()):
    kids = list(children)
    if text is not None:
        kids.append(caption(text, size, WHITE if dark(pic) else None))
    return obj(name, pos, size, [image(pic), {"kind": "Button", "onTap": binding}], kids)


def label(text, colour=None):
    """A label's components; with a TextLocalizer when `text` is a Text with translations."""
    t = text if isinstance(text, Text) else Text(text)
    components = [{"kind": "Label", "text": t.en, "fontSize": t.font_size,
                   "color": colour or [0, 0, 0, 1]}]
    if t.ja or t.ko:
        components.append({"kind": "TextLocalizer", "JapaneseText": t.ja, "JapaneseFontSize": 0,
                           "koreanText": t.ko, "koreanFontSize": 0})
    return components


def caption(text, size, colour=None):
    """A label over the whole of a control or picture."""
    return obj("Text", None, size, label(text, colour))

