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
