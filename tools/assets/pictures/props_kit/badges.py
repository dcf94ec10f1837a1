"""The round badge every button is made of, drawn in a 100 by 100 box: a coloured disc on a darker rim and
one soft sheen, with a pictogram on top."""

import style
from style import circle, group


def disc(colour):
    return (circle(50, 53, 44, style.shade(colour, 0.72))
            + circle(50, 49, 44, colour)
            + style.highlight(36, 30, 17, 9))


def button(size, colour, icon, height=None):
    """A picture of `size` pixels (square unless `height`) holding the disc and `icon`, both in the 100 box."""
    height = height or size
    body = group(disc(colour) + icon, f"translate(0 {(height - size) / 2}) scale({size / 100})")
    return style.svg(size, height, body)
