#!/usr/bin/env python3
"""Writes the items' pictures: inventory icons, close-up cells and lock-box symbols.

The drawings are tables and functions in tools/items/; this script writes them as SVG sources
into art/items/ (with art/items/cells.json, the tap areas of the cells' controls) and
rasterises every source into content/pictures/items/ with rsvg-convert, then reduces the
colours with pngquant (flat art: small files, no visible loss). A big picture (the close-up
cells) also gets a half-size copy, NAME.half.png, from the same source, for windows that show
the canvas at half size or less.

Usage: make_items.py [--check [--only PICTURE,...]] [--install] [--art DIR] [--pictures DIR]
                     [--jobs N]
  --check  write nothing; exit 1 if a source differs from what the drawings make, or a picture
           or half-size copy shows other pixels than its source renders to (the bytes of a
           PNG may differ); --only PICTURE compares that picture and its copy

Needs the Debian packages librsvg2-bin and pngquant: apt-get install librsvg2-bin pngquant
(--install runs that when one of them is missing; ./build.sh installs them too).
"""
import argparse
import concurrent.futures
import os
import shutil
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True  # no caches beside the tools
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from items import cells, clues, icons, symbols  # noqa: E402
from roomkit import raster  # noqa: E402
from roomkit.png_pixels import picture_fault, read_rgba  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
TOOLS = {"rsvg-convert": "librsvg2-bin", "pngquant": "pngquant"}
KEPT = {"README.md", "SOURCES.md"}  # written by hand, beside the generated files

# The controls that the room's rules need inside the close-ups; a cell table without one of
# them would leave a step of the game without a place to tap.
NEEDED_CONTROLS = {
    "ITEM2_2": ["Item6use1qz"], "ITEM9_1": ["Item8use1qz"], "ITEM9_2": ["Idou1qz"],
    "ITEM9_3": ["Item1get1qz"], "ITEM10_2": ["Idou25qz"],
    "ITEM10_3": ["Item4get1qz", "Item3use1qz"], "ITEM10_4": ["Item3use1qz"],
}
SMALLEST_CONTROL = 120


def picture_size(svg_name):
    if svg_name.startswith("icon"):
        return 160, 160
    if svg_name.startswith("cell_"):
        return cells.WIDTH, cells.HEIGHT
    return symbols.SIZE, symbols.SIZE


def sources():
    """{file name: text} of everything written into the art folder."""
    files = {}
    files.update(icons.icon_files())
    cell_svgs, table = cells.cell_files()
    files.update(cell_svgs)
    files.update(symbols.symbol_files())
    problems = control_problems(table) + clues.problems()
    if problems:
        raise SystemExit("the items' pictures are wrong:\n  " + "\n  ".join(problems))
    files["cells.json"] = clues.json_text(table, sort_keys=True)
    files["clues.json"] = clues.clues_json()
    return files


def control_problems(table):
    problems = []
    for cell, handlers in NEEDED_CONTROLS.items():
        for h in handlers:
            if h not in table.get(cell, {}).get("controls", {}):
                problems.append("%s has no %s" % (cell, h))
    for cell, entry in sorted(table.items()):
        rects = entry["controls"]
        for h, (x, y, w, h_) in sorted(rects.items()):
            if w < SMALLEST_CONTROL or h_ < SMALLEST_CONTROL:
                problems.append("%s %s is %dx%d, under %d" % (cell, h, w, h_, SMALLEST_CONTROL))
            if x < 0 or y < 0 or x + w > cells.WIDTH or y + h_ > cells.AREA_BOTTOM:
                problems.append("%s %s leaves the cell's picture area" % (cell, h))
        names = sorted(rects)
        for i, a in enumerate(names):
            for b in names[i + 1:]:
                if overlap(rects[a], rects[b]):
                    problems.append("%s: %s and %s overlap" % (cell, a, b))
    return problems


def overlap(a, b):
    return a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and a[1] < b[1] + b[3] and b[1] < a[1] + a[3]


def missing_tools():
    return [tool for tool in TOOLS if shutil.which(tool) is None]


def install(missing):
    packages = sorted({TOOLS[t] for t in missing})
    sudo = [] if os.geteuid() == 0 else ["sudo"]
    print("installing: " + " ".join(packages))
    subprocess.run(sudo + ["apt-get", "update", "-qq"], check=True)
    subprocess.run(sudo + ["apt-get", "install", "-y", "-qq", "--no-install-recommends"] +
                   packages, check=True, env=dict(os.environ, DEBIAN_FRONTEND="noninteractive"))


def require_tools(may_install):
    if missing_tools() and may_install:
        install(missing_tools())
    missing = missing_tools()
    if missing:
        raise SystemExit("make_items.py needs %s: apt-get install %s" % (
            ", ".join(missing), " ".join(TOOLS[t] for t in missing)))


def pngs_of(svg_name):
    """(name, width, height) of the PNGs a source makes: its picture and, for a big one, the
    half-size copy."""
    return raster.pictures_of(svg_name[:-4] + ".png", *picture_size(svg_name))


def rasterise_all(art, pictures, names, jobs):
    """Each source to its PNGs, colours reduced without dithering (flat art)."""
    os.makedirs(pictures, exist_ok=True)
    with tempfile.TemporaryDirectory() as scratch, \
            concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        futures = [pool.submit(raster.rasterise, os.path.join(art, n), os.path.join(pictures, png),
                               width, height, 256, scratch)
                   for n in names for png, width, height in pngs_of(n)]
        for f in futures:
            f.result()


def band_problems(pictures, names):
    """Cells that draw into the band kept free for the close control and the back arrow."""
    problems = []
    colour = bytes(int(cells.BAND_COLOUR[i:i + 2], 16) for i in (1, 3, 5)) + b"\xff"
    for name in names:
        if not name.startswith("cell_"):
            continue
        width, height, rgba = read_rgba(os.path.join(pictures, name))
        band = rgba[width * (height - cells.BAND) * 4:]
        if band != colour * (len(band) // 4):
            problems.append("%s draws into the free band at its bottom" % name)
    return problems


def stale(folder, wanted):
    """Generated files in `folder` that the drawings no longer make."""
    if not os.path.isdir(folder):
        return []
    return sorted(n for n in os.listdir(folder) if n not in wanted and n not in KEPT)


def write(art, pictures, jobs):
    files = sources()
    os.makedirs(art, exist_ok=True)
    for name in stale(art, files):
        os.remove(os.path.join(art, name))
    for name, text in files.items():
        with open(os.path.join(art, name), "w", encoding="utf-8") as f:
            f.write(text)
    svgs = sorted(n for n in files if n.endswith(".svg"))
    pngs = {png for n in svgs for png, _, _ in pngs_of(n)}
    for name in stale(pictures, pngs):
        os.remove(os.path.join(pictures, name))
    rasterise_all(art, pictures, svgs, jobs)
    problems = band_problems(pictures, [n[:-4] + ".png" for n in svgs])
    for problem in problems:
        print(problem, file=sys.stderr)
    total = sum(os.path.getsize(os.path.join(pictures, n)) for n in pngs)
    print("%d sources in %s, %d pictures in %s (%.0f KiB)" % (
        len(files), art, len(pngs), pictures, total / 1024.0))
    return 1 if problems else 0


def compare_sources(art, files):
    faults = []
    for name, text in sorted(files.items()):
        path = os.path.join(art, name)
        if not os.path.exists(path):
            faults.append("%s is missing" % path)
            continue
        with open(path, encoding="utf-8") as f:
            if f.read() != text:
                faults.append("%s is not what the drawings in tools/items make" % path)
    faults += ["%s is made by nothing" % os.path.join(art, n) for n in stale(art, files)]
    return faults


def compare_pictures(pictures, fresh, pngs):
    faults = (picture_fault(os.path.join(pictures, n), os.path.join(fresh, n)) for n in pngs)
    return [f for f in faults if f]


def check(art, pictures, jobs, only=None):
    """only: the pictures to render and compare, each with its half-size copy (all when None);
    every source, and whether every picture is there, is checked all the same."""
    files = sources()
    faults = compare_sources(art, files)
    svgs = sorted(n for n in files if n.endswith(".svg"))
    unknown = sorted(set(only or ()) - {n[:-4] + ".png" for n in svgs})
    if unknown:
        raise SystemExit("--only names no picture the drawings make: " + ", ".join(unknown))
    chosen = [n for n in svgs if only is None or n[:-4] + ".png" in only]
    pngs = [png for n in svgs for png, _, _ in pngs_of(n)]
    compared = [png for n in chosen for png, _, _ in pngs_of(n)]
    faults += ["%s is missing" % os.path.join(pictures, n) for n in pngs
               if n not in compared and not os.path.exists(os.path.join(pictures, n))]
    with tempfile.TemporaryDirectory() as fresh:
        # render what the drawings make now, so that a stale source cannot hide a stale picture
        for name in chosen:
            with open(os.path.join(fresh, name), "w", encoding="utf-8") as f:
                f.write(files[name])
        rasterise_all(fresh, fresh, chosen, jobs)
        faults += band_problems(fresh, [n[:-4] + ".png" for n in chosen])
        faults += compare_pictures(pictures, fresh, compared)
    faults += ["%s is made by nothing" % os.path.join(pictures, n) for n in stale(pictures, pngs)]
    for fault in faults:
        print(fault, file=sys.stderr)
    if faults:
        print("run tools/make_items.py again to write them", file=sys.stderr)
        return 1
    print("%d sources and %d pictures are what the drawings make" % (len(files), len(compared)))
    return 0


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true",
                        help="write nothing; exit 1 when a source or picture is out of date")
    parser.add_argument("--art", default=os.path.join(ROOT, "art", "items"))
    parser.add_argument("--pictures", default=os.path.join(ROOT, "content", "pictures", "items"))
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--only", default="",
                        help="with --check: render and compare only these pictures (a,b,...)")
    parser.add_argument("--install", action="store_true",
                        help="install the Debian packages of missing tools with apt-get")
    args = parser.parse_args(argv)
    require_tools(args.install)
    if args.check:
        only = [n for n in args.only.split(",") if n] or None
        return check(args.art, args.pictures, args.jobs, only)
    return write(args.art, args.pictures, args.jobs)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
