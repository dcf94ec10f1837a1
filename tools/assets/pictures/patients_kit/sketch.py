"""SVG shapes drawn in canvas coordinates that remember the box they cover.

A figure is drawn once on the 768 by 1024 canvas (y grows downwards, as in SVG) and then cut into pictures:
each picture is a window of the canvas centred on the point where the game places it, just large enough to
hold its shapes. So the parts line up again when the game assembles them.
"""

import math

import style

CANVAS_HEIGHT = 1024


def canvas_point(x, y):
    """The canvas point (y down) of a reference point (y up, as the game places things)."""
    return x, CANVAS_HEIGHT - y


class Box:
    """An axis-aligned box of the canvas."""

    def __init__(self, x0, y0, x1, y1):
        self.x0, self.y0, self.x1, self.y1 = x0, y0, x1, y1

    @staticmethod
    def around(points, margin=0.0):
        xs = [p[0] for p in points]
        ys = [p[1] for p in points]
        return Box(min(xs) - margin, min(ys) - margin, max(xs) + margin, max(ys) + margin)

    def union(self, other):
        if other is None:
            return self
        return Box(min(self.x0, other.x0), min(self.y0, other.y0), max(self.x1, other.x1), max(self.y1, other.y1))


def _number(value):
    return f"{value:.1f}".rstrip("0").rstrip(".")


def _points(points):
    return " ".join(f"{_number(x)},{_number(y)}" for x, y in points)


def smooth_path(points, closed=True):
    """Path data of a smooth curve through `points` (Catmull-Rom turned into cubic Beziers), and every point
    the curve's hull is made of, for its box."""
    count = len(points)
    hull = list(points)
    data = [f"M{_points([points[0]])}"]
    segments = count if closed else count - 1
    for i in range(segments):
        p0 = points[(i - 1) % count] if closed or i > 0 else points[0]
        p1 = points[i]
        p2 = points[(i + 1) % count]
        p3 = points[(i + 2) % count] if closed or i + 2 < count else points[-1]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        hull += [c1, c2]
        data.append(f"C{_points([c1, c2, p2])}")
    if closed:
        data.append("Z")
    return "".join(data), hull


def ellipse_points(cx, cy, rx, ry, count=24, start=0.0, end=360.0):
    """Points on an ellipse from angle `start` to `end` (degrees, clockwise on screen from the right)."""
    span = end - start
    steps = count if span >= 360 else count - 1
    result = []
    for i in range(count):
        a = math.radians(start + span * i / steps)
        result.append((cx + rx * math.cos(a), cy + ry * math.sin(a)))
    return result


def superellipse_points(cx, cy, rx, ry, power=2.5, count=48):
    """A rounded-square-ish outline: |x/rx|^p + |y/ry|^p = 1."""
    result = []
    for i in range(count):
        a = 2 * math.pi * i / count
        c, s = math.cos(a), math.sin(a)
        result.append((cx + rx * math.copysign(abs(c) ** (2 / power), c),
                       cy + ry * math.copysign(abs(s) ** (2 / power), s)))
    return result


class Sketch:
    """A list of SVG elements in canvas coordinates and the box that holds them."""

    def __init__(self):
        self.elements = []
        self.definitions = []
        self.box = None

    def add(self, markup, box):
        self.elements.append(markup)
        self.box = box.union(self.box)
        return self

    def include(self, other):
        self.elements += other.elements
        self.definitions += other.definitions
        self.box = other.box.union(self.box) if other.box else self.box
        return self

    def define(self, markup):
        self.definitions.append(markup)
        return self

    def ellipse(self, cx, cy, rx, ry, fill, line=style.OUTLINE_WIDTH, extra=""):
        outline = f" {style.stroke(line)}" if line else ""
        markup = (f'<ellipse cx="{_number(cx)}" cy="{_number(cy)}" rx="{_number(rx)}" ry="{_number(ry)}" '
                  f'fill="{fill}"{outline}{extra}/>')
        return self.add(markup, Box.around([(cx - rx, cy - ry), (cx + rx, cy + ry)], line / 2))

    def blob(self, points, fill, line=style.OUTLINE_WIDTH, extra=""):
        """A closed smooth shape through `points`."""
        data, hull = smooth_path(points)
        return self.path(data, hull, fill, line, extra)

    def polygon(self, points, fill, line=style.OUTLINE_WIDTH, extra=""):
        data = f"M{_points(points)}Z"
        return self.path(data, points, fill, line, extra)

    def curve(self, points, colour=style.OUTLINE, width=style.OUTLINE_WIDTH, extra=""):
        """An open smooth stroke through `points` with round ends."""
        data, hull = smooth_path(points, closed=False)
        return self.path(data, hull, "none", 0, f' {style.stroke(width, colour)}{extra}', margin=width / 2)

    def outlined_curve(self, points, colour, width):
        """A thick stroke with the house outline around it (brows, strands, stripes)."""
        self.curve(points, style.OUTLINE, width + 2 * style.OUTLINE_WIDTH)
        return self.curve(points, colour, width)

    def path(self, data, hull, fill, line=style.OUTLINE_WIDTH, extra="", margin=None):
        outline = f" {style.stroke(line)}" if line else ""
        markup = f'<path d="{data}" fill="{fill}"{outline}{extra}/>'
        return self.add(markup, Box.around(hull, line / 2 if margin is None else margin))

    def highlight(self, cx, cy, rx, ry, opacity=0.35):
        return self.add(style.highlight(_number(cx), _number(cy), _number(rx), _number(ry), opacity),
                        Box(cx - rx, cy - ry, cx + rx, cy + ry))

    def markup(self):
        return "".join(self.elements)

    def transformed(self, scale, dx, dy):
        """This sketch scaled about the origin by `scale` and then moved by (dx, dy)."""
        moved = Sketch()
        moved.definitions = list(self.definitions)
        box = self.box
        return moved.add(f'<g transform="translate({_number(dx)} {_number(dy)}) scale({scale:.4f})">'
                         f'{self.markup()}</g>',
                         Box(box.x0 * scale + dx, box.y0 * scale + dy, box.x1 * scale + dx, box.y1 * scale + dy))


def half_size(box, centre):
    """Half width and half height of the smallest whole-pixel window centred on `centre` that holds `box`."""
    cx, cy = centre
    return (math.ceil(max(cx - box.x0, box.x1 - cx)) + 1, math.ceil(max(cy - box.y0, box.y1 - cy)) + 1)


def common_half_size(placed):
    """One half size that holds every (sketch, centre) pair: the pictures that replace one another."""
    sizes = [half_size(sketch.box, centre) for sketch, centre in placed]
    return max(w for w, _ in sizes), max(h for _, h in sizes)


def cut(sketch, centre, half=None):
    """The SVG document of the canvas window centred on `centre` (canvas coordinates) holding `sketch`."""
    half_w, half_h = half or half_size(sketch.box, centre)
    cx, cy = centre
    width, height = 2 * half_w, 2 * half_h
    defs = f"<defs>{''.join(sketch.definitions)}</defs>" if sketch.definitions else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="{_number(cx - half_w)} {_number(cy - half_h)} {width} {height}">'
            f'{defs}{sketch.markup()}</svg>\n')
