"""A room tool's pictures: each drawing's SVG source, kept below art/ so that an author can read
and diff it, becomes its PNG below content/pictures/ and, for a big one, a half-size copy
(rsvg-convert, then pngquant); the check draws them again and compares pixels, not bytes, so a
picture written again with other compression passes. The folders a tool owns get a note saying
so, which the tool writes and checks like any other output."""
import concurrent.futures
import os
import shutil
import sys
import tempfile

from roomkit import png_pixels, raster
from roomkit.png_write import png, rgb

NEEDED = ("rsvg-convert", "pngquant")
NOTE = "README.md"


def tools_missing():
    return [t for t in NEEDED if not shutil.which(t)]


class Picture:
    """A PNG below content/pictures drawn from SVG text; `source` is where that text is kept
    below art/ (None for a picture with no source of its own, such as a stand-in)."""

    def __init__(self, name, svg, size, source):
        self.name, self.svg, self.size, self.source = name, svg, size, source


def pngs_of(pic):
    """(name, size) of the PNGs drawn from a picture's SVG: the picture itself and, for a big
    one, its half-size copy."""
    return [(name, (w, h)) for name, w, h in raster.pictures_of(pic.name, *pic.size)]


def note_text(tool, sources):
    return ("Everything in this folder except this file is written by `%s` from %s; edit "
            "those and run it again rather than editing these files.\n" % (tool, sources))


class Pipeline:
    """Writes or checks one tool's pictures: `content` the content folder, `art` the folder of
    the sources, `colours` pngquant's palette size, `tool` the tool's path for messages."""

    def __init__(self, content, art, colours, tool):
        self.content, self.art, self.colours, self.tool = content, art, colours, tool

    def png_path(self, name):
        return os.path.join(self.content, "pictures", name)

    def rasterise(self, svg_path, name, size):
        raster.rasterise(svg_path, self.png_path(name), size[0], size[1], self.colours)

    # ---- writing ---------------------------------------------------------------------------
    def write_picture(self, pic):
        png_path = self.png_path(pic.name)
        os.makedirs(os.path.dirname(png_path), exist_ok=True)
        if pic.source:
            svg_path = os.path.join(self.art, pic.source)
            os.makedirs(os.path.dirname(svg_path), exist_ok=True)
        else:
            svg_path = png_path[:-4] + ".svg.tmp"
        with open(svg_path, "w", encoding="utf-8") as f:
            f.write(pic.svg)
        for name, size in pngs_of(pic):
            self.rasterise(svg_path, name, size)
        if not pic.source:
            os.remove(svg_path)

    def write_plain(self, name, colour):
        path = self.png_path(name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(png(16, 16, rgb(colour)))

    def write(self, pictures, plain, folder, jobs):
        """Draws `pictures`, writes the one-colour `plain` ones (name: RRGGBB) and removes
        every other file of `folder` below content/pictures: pictures of an earlier version
        of the room that its scene no longer names."""
        with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
            list(pool.map(self.write_picture, pictures))
        for name, colour in plain.items():
            self.write_plain(name, colour)
        keep = {name for p in pictures for name, _ in pngs_of(p)} | set(plain)
        keep.add(os.path.join(folder, NOTE))
        root = os.path.join(self.content, "pictures")
        for where, _, files in os.walk(os.path.join(root, folder)):
            for f in files:
                if os.path.relpath(os.path.join(where, f), root) not in keep:
                    os.remove(os.path.join(where, f))

    # ---- checking --------------------------------------------------------------------------
    def faults(self, pic, scratch):
        """(name, why) of each PNG of the picture, or of its source, that is not what it
        draws."""
        svg_path = os.path.join(scratch, pic.name.replace("/", "_") + ".svg")
        with open(svg_path, "w", encoding="utf-8") as f:
            f.write(pic.svg)
        out = []
        for name, size in pngs_of(pic):
            committed = self.png_path(name)
            if not os.path.exists(committed):
                out.append((name, "missing"))
                continue
            fresh = os.path.join(scratch, name.replace("/", "_"))
            raster.rasterise(svg_path, fresh, size[0], size[1], self.colours)
            made = png_pixels.read_rgba(fresh)  # what the tools write is always readable
            if png_pixels.pixels(committed) != made:
                out.append((name, "drawn differently"))
        if pic.source:
            source = os.path.join(self.art, pic.source)
            if not os.path.exists(source) or open(source, encoding="utf-8").read() != pic.svg:
                out.append((pic.name, "its source art/%s is not what the tool writes"
                            % pic.source))
        return out

    def check(self, pictures, jobs):
        """Whether every picture shows what its source draws; names each one that does not."""
        with tempfile.TemporaryDirectory() as scratch:
            with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
                bad = [f for found in pool.map(lambda pic: self.faults(pic, scratch), pictures)
                       for f in found]
        for name, why in bad:
            print("content/pictures/%s: %s; run %s again" % (name, why, self.tool),
                  file=sys.stderr)
        return not bad
