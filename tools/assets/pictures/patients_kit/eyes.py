"""The patients' eyes in the surgery scene: eye whites, eyeballs and the eyelid frames drawn over them.

An eyelid frame is a patch of skin over the eye whose lower edge is the lid. Above the eye's middle line the
patch reaches out to a rim wide enough to hide the whites even while the expressions enlarge them by a fifth;
below the lid it is open, so the white and the eyeball show. Shut frames are the whole patch with a lash line.

Two open frames carry a face of their own, as they are the ones the faces rest on: the widest one, where the
happy face ends, pushes the cheeks up under the eye (a smiling eye), and the one the sad face ends on lets the
lid droop toward the outer corner. In a blink they only flash by.
"""

import math

import style
from .sketch import Sketch

# Eye white half width and half height, and iris radius, per patient.
EYE_SIZES = {1: (58, 64, 31), 2: (55, 58, 30), 3: (60, 66, 33), 4: (50, 54, 27)}
ENLARGED = 1.2

# Where the lid's middle sits, from -1 (top of the white) to +1 (bottom), frame by frame; None is shut.
LID_OPENING = {1: -1.06, 2: -1.0, 3: -0.94, 4: -0.88, 5: -0.8, 6: -0.45, 7: -0.1, 8: 0.3, 9: 0.62,
               10: None, 11: None, 12: None, 13: -0.55, 14: 0.15, 15: None}
HAPPY_SHUT = 15
LID_FRAMES = range(1, 16)
SMILING_OPEN = 1
# How far the cheek under the smiling eye reaches up at the middle and at the corners, and how far the sad
# lid's outer corner droops, in eye white half heights.
CHEEK_MIDDLE = 0.34
CHEEK_CORNERS = 0.72
SAD_OPEN = 6
SAD_DROOP = 0.42


def rim(patient):
    """Half width and half height of the skin patch of an eyelid frame."""
    rx, ry, _ = EYE_SIZES[patient]
    return ENLARGED * rx + 8, ENLARGED * ry + 8


def white(patient, centre):
    rx, ry, _ = EYE_SIZES[patient]
    cx, cy = centre
    return Sketch().ellipse(cx, cy, rx, ry, style.PALETTE["white"])


def eyeball(patient, centre, iris_colour):
    _, _, r = EYE_SIZES[patient]
    cx, cy = centre
    sketch = Sketch().ellipse(cx, cy, r, r, iris_colour)
    sketch.ellipse(cx, cy + r * 0.25, r * 0.72, r * 0.6, "#ffffff", line=0, extra=' opacity="0.18"')
    sketch.ellipse(cx, cy, r * 0.52, r * 0.52, "#2b1b26", line=0)
    sketch.ellipse(cx - r * 0.32, cy - r * 0.34, r * 0.26, r * 0.26, "#ffffff", line=0)
    return sketch.ellipse(cx + r * 0.3, cy + r * 0.3, r * 0.12, r * 0.12, "#ffffff", line=0)


def _half_ellipse(cx, cy, rx, depth):
    """Points of the lid edge from the left corner to the right one; negative depth arches up."""
    return [(cx - rx * math.cos(math.radians(a)), cy + depth * math.sin(math.radians(a)))
            for a in range(0, 181, 15)]


def _lid_patch(cx, cy, rim_x, rim_y, lid_edge):
    """The skin above `lid_edge` (left to right corner on the middle line) up to the rim."""
    edge = " ".join(f"L{x:.1f},{y:.1f}" for x, y in lid_edge)
    return (f"M{cx - rim_x:.1f},{cy:.1f} {edge} L{cx + rim_x:.1f},{cy:.1f} "
            f"A{rim_x:.1f},{rim_y:.1f} 0 0 0 {cx - rim_x:.1f},{cy:.1f}Z")


def eyelid(patient, centre, frame, look, lashes, side, rim_size=None):
    """Eyelid frame `frame` (1 to 15) of the eye whose white is centred on `centre`; `rim_size` narrows the
    skin patch where the whites never grow."""
    rx, ry, _ = EYE_SIZES[patient]
    rim_x, rim_y = rim_size or rim(patient)
    cx, cy = centre
    corners = rx + 4
    hull = [(cx - rim_x, cy - rim_y), (cx + rim_x, cy + rim_y)]
    sketch = Sketch()
    opening = LID_OPENING[frame]
    if opening is None:
        sketch.ellipse(cx, cy, rim_x, rim_y, look.skin, line=0)
        if frame == HAPPY_SHUT:
            line = _half_ellipse(cx, cy + ry * 0.15, rx * 0.8, -ry * 0.45)
        else:
            line = _half_ellipse(cx, cy + ry * 0.05, rx * 0.85, ry * 0.35)
        sketch.curve(line, width=style.OUTLINE_WIDTH + 3)
        if lashes:
            _lashes(sketch, line, side, outward=frame != HAPPY_SHUT)
        return sketch
    droop = SAD_DROOP * ry if frame == SAD_OPEN else 0
    edge = _drooping(_half_ellipse(cx, cy, corners, opening * (ry + 3)), side, droop)
    # A band of darker skin just above the lid edge, so the lid reads as a lid.
    band = _drooping(_half_ellipse(cx, cy - 1, corners, opening * (ry + 3) - 16), side, droop)
    sketch.path(_lid_patch(cx, cy, rim_x, rim_y, edge), hull, look.skin, line=0)
    sketch.polygon(band + list(reversed(edge)), look.skin_shade, line=0, extra=' opacity="0.7"')
    sketch.curve(edge, width=style.OUTLINE_WIDTH + 2)
    if lashes:
        _lashes(sketch, edge, side, outward=True)
    if frame == SMILING_OPEN:
        _cheek(sketch, cx, cy, rx, ry, rim_x, rim_y, look)
    return sketch


def _drooping(edge, side, droop):
    """`edge` lowered toward the outer corner by up to `droop`, not at all at the inner one."""
    left, right = edge[0][0], edge[-1][0]
    lowered = []
    for x, y in edge:
        toward_outer = (right - x) / (right - left) if side == "L" else (x - left) / (right - left)
        lowered.append((x, y + droop * toward_outer ** 1.5))
    return lowered


def _cheek(sketch, cx, cy, rx, ry, rim_x, rim_y, look):
    """The cheek of a smiling eye: skin from the rim's lower half up to a line arched over the eye's bottom."""
    corners = rx + 4
    line = [(cx - corners * math.cos(math.radians(a)),
             cy + ry * (CHEEK_CORNERS - (CHEEK_CORNERS - CHEEK_MIDDLE) * math.sin(math.radians(a))))
            for a in range(0, 181, 15)]
    # A band of shade just under the line, as over the upper lid, so that it reads as a cheek pushed up.
    band = [(x, y + 12) for x, y in line]
    edge = " ".join(f"L{x:.1f},{y:.1f}" for x, y in line)
    patch = (f"M{cx - rim_x:.1f},{cy:.1f} {edge} L{cx + rim_x:.1f},{cy:.1f} "
             f"A{rim_x:.1f},{rim_y:.1f} 0 0 1 {cx - rim_x:.1f},{cy:.1f}Z")
    sketch.path(patch, [(cx - rim_x, cy), (cx + rim_x, cy + rim_y)], look.skin, line=0)
    sketch.polygon(line + list(reversed(band)), look.skin_shade, line=0, extra=' opacity="0.45"')
    sketch.curve(line, width=style.THIN_OUTLINE_WIDTH + 1)


def _lashes(sketch, edge, side, outward):
    """Three little flicks at the outer corner of the lid."""
    outer = edge[0] if side == "L" else edge[-1]
    direction = -1 if side == "L" else 1
    lift = -1 if outward else 1
    for i, (dx, dy) in enumerate([(4, 0), (-4, -10), (-14, -16)]):
        x0 = outer[0] + direction * dx
        y0 = outer[1] + dy * 0.4
        sketch.curve([(x0, y0), (x0 + direction * (10 + 2 * i), y0 + lift * (8 + 3 * i))],
                     width=style.THIN_OUTLINE_WIDTH + 1)
