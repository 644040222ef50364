#!/usr/bin/env python3
"""The toolkit's PNG reader, which the rooms' pixel checks compare pictures with, reads the
pictures pngquant writes with fewer bits a pixel (palette of 1, 2 or 4 bits) and grey of few
bits as the pixels they show: the same as the picture written with 8 bits a sample."""
import os
import struct
import sys
import unittest
import zlib

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
from roomkit.png_pixels import read_rgba  # noqa: E402
from roomkit.png_write import RGBA, encode  # noqa: E402

PALETTE, GREY = 3, 0
WIDTH, HEIGHT = 7, 3  # rows that end inside a byte at every depth


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))


def packed(samples, depth):
    """One row's samples packed several to a byte, first sample in the highest bits."""
    out, per_byte = bytearray(), 8 // depth
    for i in range(0, len(samples), per_byte):
        byte = 0
        for k, v in enumerate(samples[i:i + per_byte]):
            byte |= v << (8 - depth * (k + 1))
        out.append(byte)
    return bytes(out)


def sub_byte_png(rows, depth, colour, palette=b"", alpha=b"", filter_kind=0):
    """A PNG of `rows` of samples at `depth` bits; filter 1 (left) adds each byte's left
    neighbour, which for packed rows is the byte before it."""
    raw = b""
    for row in rows:
        data = bytearray(packed(row, depth))
        if filter_kind == 1:
            for i in range(len(data) - 1, 0, -1):
                data[i] = (data[i] - data[i - 1]) & 255
        raw += bytes([filter_kind]) + bytes(data)
    header = struct.pack(">IIBBBBB", WIDTH, HEIGHT, depth, colour, 0, 0, 0)
    body = chunk(b"IHDR", header)
    if palette:
        body += chunk(b"PLTE", palette)
    if alpha:
        body += chunk(b"tRNS", alpha)
    return (b"\x89PNG\r\n\x1a\n" + body + chunk(b"IDAT", zlib.compress(raw)) +
            chunk(b"IEND", b""))


def samples(depth):
    top = (1 << depth) - 1
    return [[(x * 3 + y * 5) % (top + 1) for x in range(WIDTH)] for y in range(HEIGHT)]


def palette_of(depth):
    n = 1 << depth
    colours = b"".join(bytes([(37 * i) % 256, (91 * i + 7) % 256, (53 * i + 200) % 256])
                       for i in range(n))
    # Entry 0 shows nothing, entry 1 half (when there are more than two); the rest are left
    # out of the transparency chunk, which makes them opaque.
    return colours, bytes([0, 128])[:min(n - 1, 2)]


def expected_palette(rows, colours, alpha):
    out = b""
    for row in rows:
        for i in row:
            a = alpha[i] if i < len(alpha) else 255
            out += colours[3 * i:3 * i + 3] + bytes([a]) if a else b"\0\0\0\0"
    return out


def expected_grey(rows, depth):
    scale = 255 // ((1 << depth) - 1)
    return b"".join(bytes([v * scale] * 3 + [255]) for row in rows for v in row)


class SubByteDepths(unittest.TestCase):
    def read(self, data):
        path = os.path.join(self.tmp, "picture.png")
        with open(path, "wb") as f:
            f.write(data)
        return read_rgba(path)

    def setUp(self):
        import tempfile
        self.scratch = tempfile.TemporaryDirectory()
        self.tmp = self.scratch.name

    def tearDown(self):
        self.scratch.cleanup()

    def test_palette_pictures_read_as_their_colours(self):
        for depth in (1, 2, 4, 8):
            for filter_kind in (0, 1):
                with self.subTest(depth=depth, filter=filter_kind):
                    rows = samples(depth)
                    colours, alpha = palette_of(depth)
                    width, height, rgba = self.read(sub_byte_png(rows, depth, PALETTE, colours,
                                                                 alpha, filter_kind))
                    self.assertEqual((width, height), (WIDTH, HEIGHT))
                    self.assertEqual(rgba, expected_palette(rows, colours, alpha))

    def test_grey_pictures_read_scaled_to_full_range(self):
        for depth in (1, 2, 4, 8):
            with self.subTest(depth=depth):
                rows = samples(depth)
                _, _, rgba = self.read(sub_byte_png(rows, depth, GREY))
                self.assertEqual(rgba, expected_grey(rows, depth))

    def test_a_packed_picture_equals_its_rgba_copy(self):
        rows = samples(2)
        colours, alpha = palette_of(2)
        want = expected_palette(rows, colours, alpha)
        stride = WIDTH * 4
        raw = b"".join(b"\0" + want[y * stride:(y + 1) * stride] for y in range(HEIGHT))
        self.assertEqual(self.read(encode(WIDTH, HEIGHT, raw, RGBA)),
                         self.read(sub_byte_png(rows, 2, PALETTE, colours, alpha)))

    def test_depths_a_colour_type_cannot_have_are_refused(self):
        rgb_at_4_bits = sub_byte_png(samples(4), 4, 2)
        with self.assertRaises(ValueError):
            self.read(rgb_at_4_bits)


if __name__ == "__main__":
    unittest.main()
