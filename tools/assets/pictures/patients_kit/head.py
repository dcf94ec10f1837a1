"""Face, ears, eyebrows and body of the four surgery patients, drawn on the reference canvas (y down)."""

import style
from .sketch import Sketch, ellipse_points, superellipse_points

# Centre, half width, height above and below the centre, and roundness above and below, of each head; the
# widest line runs through the ears.
FACES = {1: (388, 425, 206, 272, 245, 2.2, 2.7), 2: (388, 429, 203, 268, 240, 2.1, 2.4),
         3: (388, 404, 205, 292, 264, 2.3, 2.8), 4: (390, 415, 212, 285, 264, 2.4, 3.0)}
EAR_SIZE = (40, 52)

# Nose: centre, half width, half height, and whether it is the grandpa's red one.
NOSES = {1: (387, 352, 17, 14), 2: (387, 360, 13, 11), 3: (387, 358, 21, 15), 4: (388, 352, 30, 25)}


def face_outline(patient):
    cx, cy, rx, top, bottom, top_power, bottom_power = FACES[patient]
    upper = [p for p in superellipse_points(cx, cy, rx, top, top_power) if p[1] < cy]
    lower = [p for p in superellipse_points(cx, cy, rx, bottom, bottom_power) if p[1] >= cy]
    return sorted(lower, key=lambda p: -p[0]) + sorted(upper, key=lambda p: p[0])


def face(patient, look):
    cx, cy, rx, ry = FACES[patient][:4]
    sketch = Sketch().blob(face_outline(patient), look.skin)
    if patient == 4:
        sketch.highlight(cx - 70, cy - ry + 60, 60, 28, opacity=0.45)  # the shine on a bald head
    for side in (-1, 1):
        sketch.ellipse(cx + side * 138, 450, 36, 22, look.blush, line=0, extra=' opacity="0.6"')
    if patient == 1:
        for side in (-1, 1):
            for dx, dy in [(-18, -6), (0, 6), (16, -4), (-4, -20), (20, 12)]:
                sketch.ellipse(cx + side * (138 + dx), 452 + dy, 3.5, 3.5, look.skin_shade, line=0)
    return sketch.include(nose(patient, look))


def nose(patient, look):
    x, y, rx, ry = NOSES[patient]
    fill = "#ff8a7a" if patient == 4 else look.skin_shade
    sketch = Sketch().ellipse(x, y, rx, ry, fill, line=style.THIN_OUTLINE_WIDTH + 1)
    return sketch.highlight(x - rx * 0.35, y - ry * 0.4, rx * 0.35, ry * 0.28, opacity=0.55)


def ear(patient, look, centre, side):
    """An ear whose outer half shows beside the face; `side` is -1 on the left, +1 on the right."""
    cx, cy = centre
    rx, ry = EAR_SIZE
    if patient == 4:
        rx, ry = rx + 6, ry + 8
    sketch = Sketch().ellipse(cx, cy, rx, ry, look.skin)
    inner = ellipse_points(cx + side * 6, cy + 2, rx * 0.55, ry * 0.62, count=9, start=-80, end=80)
    if side < 0:
        inner = [(2 * cx - x, y) for x, y in inner]
    sketch.curve(inner, look.skin_shade, style.OUTLINE_WIDTH + 2)
    return sketch


def eyebrow(look, centre, side, image, bushy=False):
    """Eyebrow image 3 (relaxed) or 5 (raised, a little worried); `side` is -1 left, +1 right."""
    cx, cy = centre
    width = 26 if bushy else 15
    half = 46 if bushy else 38
    if image == 3:
        lift, inner_lift, arch = 4, 0, 8
    else:
        lift, inner_lift, arch = -10, -8, 14
    outer = (cx + side * half, cy + lift + 6)
    inner = (cx - side * half, cy + lift + inner_lift + 2)
    middle = (cx + side * 4, cy + lift - arch + 6)
    return Sketch().outlined_curve([outer, middle, inner], look.brows, width)


# The shoulders are drawn from a sketch of a longer neck; this lifts them to sit just under the chin.
SHOULDER_LIFT = 24


def body(patient, look, centre):
    """Neck, shoulders and top, down past the bottom edge of the screen."""
    cx = centre[0]
    sketch = Sketch()
    sketch.polygon([(cx - 62, 600), (cx + 62, 600), (cx + 68, 800), (cx - 68, 800)], look.skin)
    sketch.ellipse(cx, 676, 62, 30, look.skin_shade, line=0)
    shoulders = [(cx - 250, 1060), (cx - 238, 860), (cx - 190, 790), (cx - 90, 752), (cx, 748),
                 (cx + 90, 752), (cx + 190, 790), (cx + 238, 860), (cx + 250, 1060)]
    sketch.blob(shoulders + [(cx, 1090)], look.shirt)
    sketch.highlight(cx - 150, 830, 55, 24, opacity=0.3)
    for side in (-1, 1):
        sketch.curve([(cx + side * 178, 930), (cx + side * 170, 1030)], look.shirt_shade, 8)
    collar = {1: _round_collar, 2: _frill_collar, 3: _tee_collar, 4: _shirt_collar}[patient]
    return collar(sketch, cx, look).transformed(1.0, 0, -SHOULDER_LIFT)


def _round_collar(sketch, cx, look):
    return sketch.curve([(cx - 90, 760), (cx, 800), (cx + 90, 760)], look.shirt_shade, 12)


def _frill_collar(sketch, cx, look):
    for side in (-1, 1):
        sketch.blob([(cx, 770), (cx + side * 40, 752), (cx + side * 105, 762), (cx + side * 88, 812),
                     (cx + side * 30, 815)], style.PALETTE["white"])
    sketch.ellipse(cx, 812, 14, 14, look.accent)
    return sketch


def _tee_collar(sketch, cx, look):
    sketch.curve([(cx - 72, 756), (cx, 792), (cx + 72, 756)], look.shirt_shade, 14)
    star = [(cx + 120 + 30 * x, 900 + 30 * y) for x, y in
            [(0, -1), (0.28, -0.32), (0.95, -0.3), (0.42, 0.12), (0.6, 0.8), (0, 0.4), (-0.6, 0.8),
             (-0.42, 0.12), (-0.95, -0.3), (-0.28, -0.32)]]
    return sketch.polygon(star, look.accent)


def _shirt_collar(sketch, cx, look):
    sketch.polygon([(cx - 70, 752), (cx + 70, 752), (cx + 40, 900), (cx - 40, 900)], style.PALETTE["white"])
    for side in (-1, 1):
        sketch.polygon([(cx, 790), (cx + side * 72, 748), (cx + side * 92, 800)], style.PALETTE["white"])
        sketch.polygon([(cx + side * 40, 790), (cx + side * 100, 770), (cx + side * 130, 1060),
                        (cx + side * 60, 1060)], look.shirt_shade)
    sketch.polygon([(cx, 790), (cx - 46, 766), (cx - 46, 818)], look.accent)
    sketch.polygon([(cx, 790), (cx + 46, 766), (cx + 46, 818)], look.accent)
    return sketch.ellipse(cx, 790, 12, 12, look.accent)
