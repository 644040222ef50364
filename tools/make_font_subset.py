#!/usr/bin/env python3
"""Writes the game's font: a subset of Noto Sans CJK (Debian fonts-noto-cjk) holding every
character that the content's texts use, plus Latin, digits, punctuation and the kana, made
with pyftsubset (Debian python3-fonttools). Run it again after any text changes:

    tools/make_font_subset.py [--content DIR] [--source FONT_FILE]

Every string in every JSON file below the content folder counts (labels, their Japanese and
Korean texts, country names, hints; names of files and links add only Latin), so new kinds of
text files need no change here. It writes content/fonts/NotoSansCJKjp-Subset.otf and, beside
it, the font's licence (SIL Open Font License 1.1) as OFL.txt with the font's own copyright
lines, and fonts/checksums.json with the font's CRC-32, which the game checks at start-up (a
damaged font draws garbage without complaint from the font library). The setting "font" in settings.json names the file; a character the subset lacks is
drawn from the system's fonts and fails tests/window/font_subset_test.cpp.
"""
import argparse
import glob
import json
import os
import sys
import tempfile
import zlib

try:
    from fontTools import subset
    from fontTools.ttLib import TTFont
except ImportError:
    # A python of its own first on the PATH (pyenv, a venv) lacks Debian's modules.
    if os.path.exists("/usr/bin/python3") and sys.executable != "/usr/bin/python3":
        os.execv("/usr/bin/python3", ["/usr/bin/python3"] + sys.argv)
    sys.exit("make_font_subset: needs fontTools; install python3-fonttools")

HERE = os.path.dirname(os.path.abspath(__file__))
CONTENT = os.path.join(HERE, "..", "content")
OUTPUT_NAME = "NotoSansCJKjp-Subset.otf"
LICENCE_NAME = "OFL.txt"
CHECKSUMS_NAME = "checksums.json"
SOURCES = [
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
    "/usr/share/fonts/truetype/noto/NotoSansCJK-Regular.ttc",
]
FACE = 0  # Noto Sans CJK JP: kanji in their Japanese forms; its hangul serve Korean
DEBIAN_COPYRIGHT = "/usr/share/doc/fonts-noto-cjk/copyright"

# Always in: what an author may type in any language without re-running this tool.
BASE_RANGES = [
    (0x0020, 0x007E),  # ASCII: Latin letters, digits, punctuation
    (0x00A0, 0x017F),  # Latin-1 Supplement and Latin Extended-A (country names)
    (0x2010, 0x2027),  # dashes, quotes, bullets, ellipsis
    (0x2030, 0x203A),  # per mille, primes, angle quotes
    (0x20AC, 0x20AC),  # euro
    (0x2190, 0x2193),  # arrows
    (0x25A0, 0x25CF),  # squares, triangles, circles (list marks)
    (0x3000, 0x303F),  # CJK symbols and punctuation
    (0x3041, 0x309F),  # hiragana
    (0x30A0, 0x30FF),  # katakana
    (0xFF01, 0xFF5E),  # full-width forms
]


def strings_in(value):
    if isinstance(value, str):
        yield value
    elif isinstance(value, dict):
        for item in value.values():
            yield from strings_in(item)
    elif isinstance(value, list):
        for item in value:
            yield from strings_in(item)


def content_characters(content):
    """Every character of every string value in the content's JSON files."""
    found = set()
    for path in sorted(glob.glob(os.path.join(content, "**", "*.json"), recursive=True)):
        with open(path, encoding="utf-8") as f:
            data = json.load(f)
        for text in strings_in(data):
            found.update(c for c in text if ord(c) >= 0x20 and not 0x7F <= ord(c) < 0xA0)
    return found


def wanted_characters(content):
    chars = content_characters(content)
    for first, last in BASE_RANGES:
        chars.update(chr(c) for c in range(first, last + 1))
    return chars


def find_source(given):
    if given:
        return given
    for path in SOURCES:
        if os.path.exists(path):
            return path
    sys.exit("make_font_subset: Noto Sans CJK not found; install fonts-noto-cjk or pass --source")


def write_subset(source, chars, target):
    with tempfile.NamedTemporaryFile("w", suffix=".txt", encoding="utf-8", delete=False) as f:
        f.write("".join(sorted(chars)))
        text_file = f.name
    try:
        subset.main([
            source,
            f"--font-number={FACE}",
            f"--text-file={text_file}",
            f"--output-file={target}",
            "--layout-features=*",
            "--name-IDs=*",
            "--name-languages=*",
            "--notdef-outline",
        ])
    finally:
        os.unlink(text_file)


def ofl_text():
    """The licence text as Debian ships it with the font (the copyright file's SIL-1.1 block)."""
    lines, inside = [], False
    with open(DEBIAN_COPYRIGHT, encoding="utf-8") as f:
        for line in f:
            if line.startswith("License: SIL-1.1"):
                inside = True
                continue
            if inside and not line.startswith(" "):
                if lines:
                    break
                inside = False  # the licence's name in a Files stanza; its text comes later
                continue
            if inside:
                body = line[1:].rstrip("\n")
                lines.append("" if body == "." else body)
    if not lines:
        sys.exit("make_font_subset: no SIL-1.1 text in " + DEBIAN_COPYRIGHT)
    return "\n".join(lines).strip("\n") + "\n"


def write_licence(font_file, target):
    names = TTFont(font_file)["name"]
    notices = [names.getDebugName(n) for n in (0, 7) if names.getDebugName(n)]
    with open(target, "w", encoding="utf-8") as f:
        f.write(f"{OUTPUT_NAME} is a subset of {names.getDebugName(4)} ({names.getDebugName(5)})\n")
        f.write("from Debian's fonts-noto-cjk, made by tools/make_font_subset.py.\n\n")
        for notice in notices:
            f.write(notice + "\n")
        f.write("\n" + ofl_text())


def write_checksum(font_file, target):
    with open(font_file, "rb") as f:
        crc = zlib.crc32(f.read()) & 0xFFFFFFFF
    with open(target, "w", encoding="utf-8") as f:
        json.dump({"comment": "Written by tools/make_font_subset.py with the font; the game "
                              "checks the font against it at start-up.",
                   "crc32": {os.path.basename(font_file): "%08x" % crc}}, f, indent=1)
        f.write("\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--content", default=CONTENT)
    parser.add_argument("--source", help="the Noto Sans CJK file (default: the system's)")
    args = parser.parse_args()
    fonts = os.path.join(args.content, "fonts")
    os.makedirs(fonts, exist_ok=True)
    target = os.path.join(fonts, OUTPUT_NAME)
    used = content_characters(args.content)
    write_subset(find_source(args.source), wanted_characters(args.content), target)
    write_licence(target, os.path.join(fonts, LICENCE_NAME))
    write_checksum(target, os.path.join(fonts, CHECKSUMS_NAME))
    held = TTFont(target).getBestCmap()
    print(f"{os.path.relpath(target)}: {len(held)} characters, {os.path.getsize(target)} bytes")
    # The fixed ranges are taken as far as the font has them; a text's character it lacks is
    # drawn from another font the system has, if any.
    missing = sorted(c for c in used if ord(c) not in held and not c.isspace())
    if missing:
        print("used by the content but not in Noto Sans CJK: " +
              " ".join(f"U+{ord(c):04X}" for c in missing))


if __name__ == "__main__":
    main()
