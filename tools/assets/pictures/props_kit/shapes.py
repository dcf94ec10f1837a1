"""Stroked shapes with the soft outline: bars, hoses and lines, and a few ways of placing a drawing."""

from style import OUTLINE, OUTLINE_WIDTH, THIN_OUTLINE_WIDTH, group, rect

ROUND = 'fill="none" stroke-linecap="round" stroke-linejoin="round"'


def hose(d, width, colour, outline=OUTLINE_WIDTH):
    """The path `d` stroked `width` wide in `colour`, with the soft outline around it."""
    return (f'<path d="{d}" {ROUND} stroke="{OUTLINE}" stroke-width="{width + 2 * outline}"/>'
            f'<path d="{d}" {ROUND} stroke="{colour}" stroke-width="{width}"/>')


def bold_line(d, width, colour="#ffffff"):
    """A stroked line with a thin outline: arrows, sound waves, sparks."""
    return hose(d, width, colour, THIN_OUTLINE_WIDTH)


def rod(points, width, colour, outline=OUTLINE_WIDTH):
    """A round-ended bar through `points`: handles, needles, tweezer arms."""
    return hose("M" + " L".join(f"{x:.1f} {y:.1f}" for x, y in points), width, colour, outline)


def hose_sheen(d, width):
    return f'<path d="{d}" fill="none" stroke="#ffffff" stroke-opacity="0.35" stroke-width="{width}" stroke-linecap="round"/>'


def turned(body, x, y, degrees, scale=1):
    """`body`, drawn around the origin, turned clockwise by `degrees`, scaled and put at (x, y)."""
    return group(body, f"translate({x:.1f} {y:.1f}) rotate({degrees}) scale({scale})")


def fitted(drawing, box, centre, length, tilt):
    """`drawing`'s part inside `box`, scaled so that its longer side is `length`, turned clockwise by `tilt`
    and centred on `centre`."""
    x0, y0, x1, y1 = box
    scale = length / max(x1 - x0, y1 - y0)
    return group(drawing, f"translate({centre[0]} {centre[1]}) rotate({tilt}) scale({scale:.4f}) "
                          f"translate({-(x0 + x1) / 2} {-(y0 + y1) / 2})")


def bands(x, y0, y1, width, colour, count):
    """Grip rings across a vertical handle centred on x."""
    step = (y1 - y0) / (count + 1)
    return "".join(rect(x - width / 2, y0 + step * (i + 1) - 4, width, 8, colour, 4, 3) for i in range(count))
