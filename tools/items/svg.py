"""Small SVG writing helpers: elements as strings, one outline pen per drawing scale."""
import math

from art_shapes import OUTLINE, fmt, points


def document(width, height, body, pixel_size=None):
    """A whole SVG file of viewBox 0 0 width height."""
    w, h = pixel_size or (width, height)
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
            '%s\n</svg>\n' % (w, h, width, height, body))


def group(body, transform=None, opacity=None):
    attrs = ""
    if transform:
        attrs += ' transform="%s"' % transform
    if opacity is not None:
        attrs += ' opacity="%s"' % fmt(opacity)
    return "<g%s>%s</g>" % (attrs, body)


def place(x, y, scale=1.0, rotate=0.0, about=(128, 128)):
    """The transform that puts a drawing's point `about` at (x, y), scaled and turned."""
    t = "translate(%s %s)" % (fmt(x), fmt(y))
    if rotate:
        t += " rotate(%s)" % fmt(rotate)
    if scale != 1:
        t += " scale(%s)" % fmt(scale)
    return t + " translate(%s %s)" % (fmt(-about[0]), fmt(-about[1]))


def map_point(x, y, tx, ty, scale=1.0, rotate=0.0, about=(128, 128)):
    """Where place(tx, ty, scale, rotate, about) puts the drawing's point (x, y)."""
    a = math.radians(rotate)
    dx, dy = (x - about[0]) * scale, (y - about[1]) * scale
    return (tx + dx * math.cos(a) - dy * math.sin(a), ty + dx * math.sin(a) + dy * math.cos(a))


class Pen:
    """Shapes with the game's dark outline; `ow` is the outline width in the drawing's units."""

    def __init__(self, ow):
        self.ow = ow

    def _stroke(self, stroke, width):
        if stroke is None:
            return ' stroke="none"'
        return (' stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"'
                % (stroke, fmt(self.ow if width is None else width)))

    @staticmethod
    def _extra(opacity):
        return ' opacity="%s"' % fmt(opacity) if opacity is not None else ""

    def rect(self, x, y, w, h, fill, r=0, stroke=OUTLINE, width=None, opacity=None):
        rr = ' rx="%s"' % fmt(r) if r else ""
        return '<rect x="%s" y="%s" width="%s" height="%s"%s fill="%s"%s%s/>' % (
            fmt(x), fmt(y), fmt(w), fmt(h), rr, fill, self._stroke(stroke, width),
            self._extra(opacity))

    def circle(self, cx, cy, r, fill, stroke=OUTLINE, width=None, opacity=None):
        return '<circle cx="%s" cy="%s" r="%s" fill="%s"%s%s/>' % (
            fmt(cx), fmt(cy), fmt(r), fill, self._stroke(stroke, width), self._extra(opacity))

    def ellipse(self, cx, cy, rx, ry, fill, stroke=OUTLINE, width=None, opacity=None):
        return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s"%s%s/>' % (
            fmt(cx), fmt(cy), fmt(rx), fmt(ry), fill, self._stroke(stroke, width),
            self._extra(opacity))

    def path(self, d, fill, stroke=OUTLINE, width=None, opacity=None, evenodd=False):
        rule = ' fill-rule="evenodd"' if evenodd else ""
        return '<path d="%s" fill="%s"%s%s%s/>' % (d, fill, rule, self._stroke(stroke, width),
                                                   self._extra(opacity))

    def poly(self, pts, fill, stroke=OUTLINE, width=None, opacity=None):
        return '<polygon points="%s" fill="%s"%s%s/>' % (points(pts), fill,
                                                          self._stroke(stroke, width),
                                                          self._extra(opacity))

    def line(self, pts, stroke=OUTLINE, width=None, opacity=None):
        return '<polyline points="%s" fill="none"%s%s/>' % (points(pts),
                                                           self._stroke(stroke, width),
                                                           self._extra(opacity))

    def tube(self, d, colour, width):
        """A thick line of `colour` with the outline around it (a handle, a wire, steam)."""
        return (self.path(d, "none", OUTLINE, width + 2 * self.ow) +
                self.path(d, "none", colour, width))
