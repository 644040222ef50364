#!/usr/bin/env python3
"""The close-up cells' control table refuses what would leave a player without a place to tap,
and the codes drawn in the cells read as the boxes' answers."""
import os
import sys
import tempfile
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(ROOT, "tools"))
import make_items  # noqa: E402
from items import cells, clues  # noqa: E402
from roomkit.png_write import RGBA, encode  # noqa: E402


def table_with(**changes):
    """The real control table with some cells' controls replaced."""
    _, table = cells.cell_files()
    for cell, controls in changes.items():
        table[cell] = {"controls": controls}
    return table


class ControlTable(unittest.TestCase):
    def test_the_drawn_table_has_no_fault(self):
        self.assertEqual(make_items.control_problems(table_with()), [])

    def test_faults_are_named(self):
        cases = [
            ("a control under a finger's size", {"ITEM9_1": {"Item8use1qz": [100, 100, 119, 300]}},
             "ITEM9_1 Item8use1qz is 119x300, under 120"),
            ("a control in the free band", {"ITEM10_2": {"Idou25qz": [400, 900, 200, 200]}},
             "ITEM10_2 Idou25qz leaves the cell's picture area"),
            ("a control off the cell", {"ITEM10_2": {"Idou25qz": [-10, 100, 200, 200]}},
             "ITEM10_2 Idou25qz leaves the cell's picture area"),
            ("two controls on one spot", {"ITEM10_3": {"Item4get1qz": [100, 100, 200, 200],
                                                       "Item3use1qz": [250, 250, 200, 200]}},
             "ITEM10_3: Item3use1qz and Item4get1qz overlap"),
            ("a needed control missing", {"ITEM2_2": {}}, "ITEM2_2 has no Item6use1qz"),
        ]
        for what, change, fault in cases:
            with self.subTest(what):
                self.assertIn(fault, make_items.control_problems(table_with(**change)))

    def test_every_cell_has_an_entry(self):
        _, table = cells.cell_files()
        self.assertEqual(len(table), 36)
        self.assertEqual(sorted(table), sorted(cells.cell_names()))


class FreeBand(unittest.TestCase):
    def write_cell(self, folder, name, band_pixel):
        """A cell picture of the band colour all over, with one band pixel of another colour."""
        band = bytes(int(cells.BAND_COLOUR[i:i + 2], 16) for i in (1, 3, 5)) + b"\xff"
        rows = []
        for y in range(cells.HEIGHT):
            row = bytearray(band * cells.WIDTH)
            if y == band_pixel[1]:
                row[band_pixel[0] * 4:band_pixel[0] * 4 + 4] = b"\x10\x20\x30\xff"
            rows.append(b"\0" + bytes(row))
        with open(os.path.join(folder, name), "wb") as f:
            f.write(encode(cells.WIDTH, cells.HEIGHT, b"".join(rows), RGBA))

    def test_a_drawn_pixel_in_the_band_is_named_one_above_it_is_not(self):
        with tempfile.TemporaryDirectory() as folder:
            self.write_cell(folder, "cell_ITEM1_1.png", (540, cells.AREA_BOTTOM))
            self.write_cell(folder, "cell_ITEM1_2.png", (540, cells.AREA_BOTTOM - 1))
            self.assertEqual(make_items.band_problems(folder, ["cell_ITEM1_1.png",
                                                               "cell_ITEM1_2.png"]),
                             ["cell_ITEM1_1.png draws into the free band at its bottom"])


class TapArea(unittest.TestCase):
    def test_small_parts_grow_to_a_finger_around_their_centre(self):
        self.assertEqual(cells.tap_area((500, 400, 40, 60)), [450, 360, 140, 140])

    def test_areas_stay_inside_the_picture(self):
        x, y, w, h = cells.tap_area((1050, 900, 40, 40))
        self.assertLessEqual(x + w, cells.WIDTH)
        self.assertLessEqual(y + h, cells.AREA_BOTTOM)

    def test_large_parts_keep_their_extent(self):
        self.assertEqual(cells.tap_area((100.4, 200.6, 300.2, 150)), [100, 201, 301, 150])


class Codes(unittest.TestCase):
    def test_the_handle_gives_the_tv_box_its_digits(self):
        self.assertEqual(clues.tv_box_answer(), [7, 3, 9])

    def test_tag_and_legend_spell_the_end_box_answer_in_its_letter_set(self):
        self.assertEqual(clues.end_box_answer(), [4, 5, 9, 0])  # N O V A

    def test_the_letter_set_holds_every_letter_of_the_legend(self):
        self.assertEqual(clues.problems(), [])


if __name__ == "__main__":
    unittest.main()
