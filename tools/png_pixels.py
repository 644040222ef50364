"""Reads the pixels of a PNG file (8 bits a channel, not interlaced), for tests that compare
a committed picture with a fresh rendering of its source: pixels, not bytes, since two
encoders may pack the same picture differently."""
import struct
import zlib

CHANNELS = {0: 1, 2: 3, 4: 2, 6: 4}  # grey, RGB, grey and alpha, RGBA


def _paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def _unfilter(raw, width, height, bpp):
    stride = width * bpp
    out = bytearray()
    prev = bytearray(stride)
    pos = 0
    for _ in range(height):
        kind, line = raw[pos], bytearray(raw[pos + 1:pos + 1 + stride])
        pos += 1 + stride
        for i in range(stride):
            left = line[i - bpp] if i >= bpp else 0
            up = prev[i]
            corner = prev[i - bpp] if i >= bpp else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                line[i] = (line[i] + _paeth(left, up, corner)) & 0xFF
        out += line
        prev = line
    return bytes(out)


def pixels(path):
    """(width, height, RGBA bytes), or None for a file this reader does not take."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        return None
    pos, idat, header = 8, b"", None
    while pos + 8 <= len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    if not header:
        return None
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or interlace or colour not in CHANNELS:
        return None
    bpp = CHANNELS[colour]
    flat = _unfilter(zlib.decompress(idat), width, height, bpp)
    if bpp == 4:
        return width, height, flat
    rgba = bytearray()
    for i in range(0, len(flat), bpp):
        px = flat[i:i + bpp]
        if bpp == 3:
            rgba += px + b"\xff"
        elif bpp == 1:
            rgba += bytes([px[0]] * 3) + b"\xff"
        else:
            rgba += bytes([px[0]] * 3) + px[1:2]
    return width, height, bytes(rgba)
