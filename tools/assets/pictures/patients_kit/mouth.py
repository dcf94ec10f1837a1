"""The wide open mouth every patient shows the doctor ("aaah"), drawn on the reference canvas (y down).

The mouth picture is the inside (throat, uvula, tonsils, tongue) with the lower lip; the upper lip draws over
it and over the teeth, which draw over the wounds. The upper lip arches from low corners up to the middle, so
that it stays below the big eyes beside the nose, and thins out towards the corners. Its vertical breathing
pulse lifts it by up to fourteen units, so the inside and a gum line reach up under it. The open mouth's
pictures (the inside, the upper lip, the teeth) are drawn as they look before the torch's light falls on
them (props_kit/torchlight.py).
"""

import math

import style
from props_kit import torchlight
from .sketch import Sketch, superellipse_points

CENTRE_X = 388
CORNER_Y = 442
CORNERS = (244, 532)
BOWL = (CENTRE_X, CORNER_Y, 144, 156, 2.6)  # the opening's lower half: centre, half width, depth, roundness
ARCH = 42  # how far the middle of the upper lip rises above its corners

LIP_COLOURS = {1: "#e57f78", 2: "#b25e52", 3: "#8a4a3e", 4: "#ee9a8c"}
INSIDE = "#962a46"
THROAT = "#5c1429"
TONGUE = "#ff8da3"
TONGUE_SHADE = "#e8657f"


def _bowl(scale_x=1.0, scale_y=1.0):
    cx, cy, rx, ry, power = BOWL
    points = superellipse_points(cx, cy, rx * scale_x, ry * scale_y, power, count=64)
    return [p for p in points if p[1] >= cy - 0.5]


def _along_lip(x):
    """0 at the mouth's corners, 1 in its middle."""
    left, right = CORNERS
    return math.sin(math.pi * (x - left) / (right - left))


def _lip_y(x):
    """The upper lip's lower edge."""
    return CORNER_Y + 2 - ARCH * _along_lip(x) ** 0.8


def _lip_thickness(x):
    return 12 + 16 * _along_lip(x)


def _inner_lip_edge(under=0.0):
    """The upper lip's lower edge from the left corner to the right; `under` (a share of the lip's
    thickness) raises it, for the part of the inside that hides under the lip."""
    left, right = CORNERS
    return [(x, _lip_y(x) - under * _lip_thickness(x) * _along_lip(x) ** 0.3) for x in range(left, right + 1, 12)]


def inside(patient, look):
    """char%d_mouth.png: the inside of the open mouth and the lower lip."""
    clip_id = f"mouth{patient}"
    opening = _bowl() + _inner_lip_edge(under=0.7)
    outline, hull = _path(opening)
    sketch = Sketch().define(f'<clipPath id="{clip_id}"><path d="{outline}"/></clipPath>')
    sketch.path(outline, hull, INSIDE)
    clipped = Sketch()
    clipped.ellipse(CENTRE_X, 448, 60, 46, THROAT, line=0)
    for side in (-1, 1):
        clipped.ellipse(CENTRE_X + side * 104, 456, 28, 40, "#c9405f", line=style.THIN_OUTLINE_WIDTH)
    clipped.blob([(CENTRE_X - 12, 404), (CENTRE_X + 12, 404), (CENTRE_X + 13, 430), (CENTRE_X, 446),
                  (CENTRE_X - 13, 430)], "#e8677f", line=style.THIN_OUTLINE_WIDTH)
    tongue = [(228, 548), (270, 506), (330, 482), (388, 476), (446, 482), (506, 506), (548, 548),
              (548, 640), (228, 640)]
    clipped.blob(tongue, TONGUE)
    clipped.curve([(CENTRE_X, 502), (CENTRE_X - 2, 540), (CENTRE_X, 580)], TONGUE_SHADE, 7)
    clipped.highlight(318, 504, 38, 11, opacity=0.4)
    clipped.highlight(454, 506, 24, 8, opacity=0.3)
    sketch.add(f'<g clip-path="url(#{clip_id})">{clipped.markup()}</g>', clipped.box)
    sketch.path(outline, hull, "none")
    return torchlight.shade(sketch.include(lower_lip(patient)))


def lower_lip(patient):
    """The lower lip: a plump crescent along the bottom of the opening."""
    outer = _bowl(1.07, 1.16)
    inner = list(reversed(_bowl(0.99, 0.98)))
    sketch = Sketch().polygon(outer + inner, LIP_COLOURS[patient])
    return sketch.highlight(CENTRE_X - 40, BOWL[1] + BOWL[3] + 12, 24, 4, opacity=0.3)


def upper_lip(patient, look):
    """char%d_mouth_up.png: the upper lip, full in the middle, with dimples at the corners."""
    inner = _inner_lip_edge()
    outer = [(x, y - _lip_thickness(x)) for x, y in inner[1:-1]]
    bow = [(x, y + 7 * math.exp(-((x - CENTRE_X) / 22) ** 2)) for x, y in outer]
    left, right = inner[0], inner[-1]
    band = [(left[0] - 8, left[1] - 2)] + bow + [(right[0] + 8, right[1] - 2)] + list(reversed(inner))
    sketch = Sketch().blob(band, LIP_COLOURS[patient])
    sketch.highlight(CENTRE_X - 50, _lip_y(CENTRE_X - 50) - 16, 30, 5, opacity=0.35)
    for side, corner in ((-1, left), (1, right)):
        x, y = corner[0] + side * 6, corner[1] - 2
        sketch.curve([(x + side * 4, y - 12), (x + side * 10, y), (x + side * 4, y + 10)],
                     width=style.THIN_OUTLINE_WIDTH + 1)
    if patient == 4:
        sketch.include(moustache(look))
    return torchlight.shade(sketch)


def moustache(look):
    """Patient 4's big white handlebar moustache, which rides on the upper lip."""
    sketch = Sketch()
    for side in (-1, 1):
        puff = [(CENTRE_X, 372), (CENTRE_X + side * 50, 360), (CENTRE_X + side * 112, 370),
                (CENTRE_X + side * 152, 364), (CENTRE_X + side * 174, 350), (CENTRE_X + side * 168, 380),
                (CENTRE_X + side * 140, 396), (CENTRE_X + side * 80, 406), (CENTRE_X + side * 20, 400)]
        sketch.blob(puff, look.hair)
        for dx in (40, 80, 118):
            sketch.curve([(CENTRE_X + side * dx, 378), (CENTRE_X + side * (dx + 12), 394)], look.hair_shade, 5)
    return sketch


def teeth(patient):
    """char%d_teeths.png: a gum line and a row of upper teeth just under the upper lip."""
    edge = _inner_lip_edge()
    middle = [(x, y) for x, y in edge if 292 <= x <= 484]
    gum_top = [(x, y - 22) for x, y in middle]
    sketch = Sketch().polygon(gum_top + list(reversed(middle)), "#f2788f", line=0)
    count = 7
    width = (484 - 292) / count
    for i in range(count):
        x0 = 292 + i * width
        if patient == 3 and i == 4:
            continue  # a wobbly tooth has just come out
        top = _lip_y(x0 + width / 2) - 6
        fill = style.PALETTE["sun"] if patient == 4 and i == 1 else style.PALETTE["white"]
        tooth = [(x0 + 1, top), (x0 + width - 1, top), (x0 + width - 2, top + 18), (x0 + width / 2, top + 22),
                 (x0 + 2, top + 18)]
        sketch.blob(tooth, fill, line=style.THIN_OUTLINE_WIDTH)
    return torchlight.shade(sketch)


def _path(points):
    data = "M" + " L".join(f"{x:.1f},{y:.1f}" for x, y in points) + "Z"
    return data, points
