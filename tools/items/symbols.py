"""The pictures of the lock boxes' symbols, symbol_{set}_{i} (200 x 200): picture i shows the
symbol that a box button stands on when its value is i.

- digit: i is the digit i.
- letter: LETTERS[i]; the end box's letters are the ten letters of the legend in the golden
  orb, in alphabetical order.
- colour: COLOURS[i] of art_shapes, with MOTIFS[i] drawn on it.
"""
from art_shapes import COLOURS, OUTLINE, motif_svg, text_svg
from items.svg import Pen, document

SIZE = 200
LETTERS = "AEILNORSTV"
DIGIT_PLATE, DIGIT_INK = "#F4F1EA", OUTLINE
LETTER_PLATE, LETTER_INK = "#E8B84A", "#3A2A18"


def plate(fill):
    pen = Pen(7)
    return (pen.rect(10, 16, 180, 180, "#1A1412", r=26, stroke=None, opacity=0.35) +
            pen.rect(10, 8, 180, 180, fill, r=26))


def glyph_symbol(char, fill, ink):
    return plate(fill) + text_svg(char, 100, 46, 104, ink, weight=16, anchor="middle")


def colour_symbol(index):
    return plate(COLOURS[index][1]) + motif_svg(index, 100, 98, 62)


def symbol_files():
    """{file name: SVG text} of the three sets."""
    files = {}
    for i in range(10):
        files["symbol_digit_%d.svg" % i] = document(SIZE, SIZE,
                                                    glyph_symbol(str(i), DIGIT_PLATE, DIGIT_INK))
        files["symbol_letter_%d.svg" % i] = document(
            SIZE, SIZE, glyph_symbol(LETTERS[i], LETTER_PLATE, LETTER_INK))
        files["symbol_colour_%d.svg" % i] = document(SIZE, SIZE, colour_symbol(i))
    return files
