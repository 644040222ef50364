"""Writes PNG files from raw rows, with no library: plain one-colour pictures for the rooms'
controls, and pictures that tests build pixel by pixel."""
import struct
import zlib


RGB, RGBA = 2, 6  # PNG colour types


def encode(width, height, raw, colour_type):
    """A PNG file of 8-bit rows; raw holds each row's filter byte and pixels."""
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", width, height, 8, colour_type, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def png(width, height, rgb):
    row = b"\x00" + bytes(rgb) * width
    return encode(width, height, row * height, RGB)


def rgb(colour):
    """RRGGBB as three bytes' values."""
    return [int(colour[i:i + 2], 16) for i in (0, 2, 4)]
