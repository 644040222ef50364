"""SVG to PNG for the game's flat art: rsvg-convert at the picture's size, then pngquant
reduces the colours without dithering, which keeps flat shapes flat and the files small."""
import os
import subprocess


def rasterise(svg_path, png_path, width, height, colours, scratch=None):
    """Writes `png_path` from `svg_path`; the full-colour rendering goes to `scratch` (or
    beside the PNG) and is removed."""
    full = os.path.join(scratch or os.path.dirname(png_path) or ".",
                        os.path.basename(png_path) + ".full.png")
    subprocess.run(["rsvg-convert", "--width", str(width), "--height", str(height),
                    "--output", full, svg_path], check=True)
    subprocess.run(["pngquant", "--nofs", "--speed", "1", "--strip", "--force",
                    "--output", png_path, str(colours), "--", full], check=True)
    os.remove(full)


# A window that shows the canvas at half size or less draws NAME.half.png in place of NAME.png:
# a quarter of the pixels to decode and keep. Smaller pictures are not worth a second file.
HALF_COPY_FROM = 512  # px on the picture's longer side


def pictures_of(png_name, width, height):
    """(name, width, height) of the PNGs one drawing makes: the picture and, for a big one,
    its half-size copy, rasterised from the same SVG so that its lines stay crisp."""
    made = [(png_name, width, height)]
    if max(width, height) >= HALF_COPY_FROM:
        made.append((png_name[:-4] + ".half.png", (width + 1) // 2, (height + 1) // 2))
    return made
