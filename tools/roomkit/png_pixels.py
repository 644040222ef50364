"""Reads the pixels of a PNG file (8-bit grey, grey+alpha, RGB or RGBA, palette or grey of 1, 2,
4 or 8 bits, not interlaced), so that two pictures can be compared by what they show rather than
by their bytes: pngquant writes a picture of few colours with fewer bits a pixel."""
import os
import struct
import zlib

CHANNELS = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}


class PngError(ValueError):
    pass


def _chunks(data):
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise PngError("not a PNG file")
    pos = 8
    while pos + 8 <= len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        yield kind, data[pos + 8:pos + 8 + length]
        pos += 12 + length


def _paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def _unfilter(raw, height, stride, bpp):
    rows, prev, pos = [], bytearray(stride), 0
    for _ in range(height):
        kind, row = raw[pos], bytearray(raw[pos + 1:pos + 1 + stride])
        pos += 1 + stride
        if kind == 1:
            for i in range(bpp, stride):
                row[i] = (row[i] + row[i - bpp]) & 255
        elif kind == 2:
            row = bytearray((x + y) & 255 for x, y in zip(row, prev))
        elif kind == 3:
            for i in range(stride):
                left = row[i - bpp] if i >= bpp else 0
                row[i] = (row[i] + ((left + prev[i]) >> 1)) & 255
        elif kind == 4:
            for i in range(stride):
                left = row[i - bpp] if i >= bpp else 0
                up_left = prev[i - bpp] if i >= bpp else 0
                row[i] = (row[i] + _paeth(left, prev[i], up_left)) & 255
        elif kind != 0:
            raise PngError("unknown row filter %d" % kind)
        rows.append(bytes(row))
        prev = row
    return rows


def read_rgba(path):
    """(width, height, RGBA bytes row by row) of the PNG file at `path`."""
    with open(path, "rb") as f:
        data = f.read()
    header, palette, alpha, idat = None, b"", b"", []
    for kind, body in _chunks(data):
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"PLTE":
            palette = body
        elif kind == b"tRNS":
            alpha = body
        elif kind == b"IDAT":
            idat.append(body)
    if header is None:
        raise PngError("no IHDR chunk")
    width, height, depth, colour, _, _, interlace = header
    if colour not in CHANNELS or interlace or depth not in _depths(colour):
        raise PngError("only non-interlaced pictures of 8 bits a sample (1, 2 or 4 for palette "
                       "and grey) are read (depth %d, colour type %d)" % (depth, colour))
    channels = CHANNELS[colour]
    stride = (width * channels * depth + 7) // 8
    rows = _unfilter(zlib.decompress(b"".join(idat)), height, stride, max(1, channels * depth // 8))
    if depth < 8:
        rows = [_unpack(row, width, depth, colour) for row in rows]
    if colour == 6:
        return width, height, b"".join(rows)
    table = _expansion(colour, palette, alpha)
    return width, height, b"".join(_expand(row, channels, table) for row in rows)


def _depths(colour):
    return (1, 2, 4, 8) if colour in (0, 3) else (8,)


def _unpack(row, width, depth, colour):
    """A row of samples packed several to a byte as one byte a sample (grey scaled to 0..255)."""
    per_byte, mask = 8 // depth, (1 << depth) - 1
    scale = 1 if colour == 3 else 255 // mask
    return bytes(((row[i // per_byte] >> (8 - depth * (i % per_byte + 1))) & mask) * scale
                 for i in range(width))


def _expansion(colour, palette, alpha):
    """What each sample value (or palette index) stands for, as four RGBA bytes."""
    if colour == 3:
        entries = []
        for i in range(len(palette) // 3):
            a = alpha[i] if i < len(alpha) else 255
            # a pixel that shows nothing is the same whatever colour it would have
            entries.append(palette[3 * i:3 * i + 3] + bytes([a]) if a else b"\0\0\0\0")
        return entries + [b"\0\0\0\0"] * (256 - len(entries))
    return None


def _expand(row, channels, table):
    if table is not None:
        return b"".join(map(table.__getitem__, row))
    if channels == 1:
        return b"".join(bytes((v, v, v, 255)) for v in row)
    if channels == 2:
        return b"".join(bytes((row[i], row[i], row[i], row[i + 1])) for i in range(0, len(row), 2))
    return b"".join(row[i:i + 3] + b"\xff" for i in range(0, len(row), 3))


def differing_pixels(a, b):
    """How many pixels of two RGBA byte strings of one size differ."""
    if a == b:
        return 0
    view_a, view_b = memoryview(a).cast("I"), memoryview(b).cast("I")
    shows = 0xFF000000 if struct.pack("=I", 1)[0] == 1 else 0xFF  # the alpha byte
    return sum(1 for x, y in zip(view_a, view_b) if x != y and (x & shows or y & shows))


def pixels(path):
    """(width, height, RGBA bytes), or None for a file that is not a PNG this reader takes."""
    try:
        return read_rgba(path)
    except (PngError, OSError, ValueError):
        return None


def picture_fault(committed, made):
    """Why the committed PNG is not what its source makes now (the freshly made PNG), or None:
    missing, unreadable, another size, or other pixels."""
    if not os.path.exists(committed):
        return "%s is missing" % committed
    try:
        w1, h1, old = read_rgba(committed)
    except (PngError, OSError, ValueError) as e:
        return "%s cannot be read: %s" % (committed, e)
    w2, h2, new = read_rgba(made)
    if (w1, h1) != (w2, h2):
        return "%s is %dx%d, its source makes %dx%d" % (committed, w1, h1, w2, h2)
    if old != new:
        return "%s differs from its source in %d pixels" % (committed, differing_pixels(old, new))
    return None
