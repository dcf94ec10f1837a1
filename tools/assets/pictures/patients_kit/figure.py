"""Whole figures of the patients for the selection stage and the title screen: the portrait head on a small
cartoon body, in the figure's own coordinates (0, 0 at the top left)."""

import math

import style
from . import portrait
from .head import FACES
from .looks import LOOKS
from .sketch import Sketch

THIN = style.THIN_OUTLINE_WIDTH

# Per patient: trousers (None for bare legs under a dress or shorts), shoes, and how long the top is.
OUTFITS = {1: ("#3f6fb8", style.PALETTE["cherry"], 0), 2: (None, style.PALETTE["lilac"], 30),
           3: (None, style.PALETTE["white"], 12), 4: (style.PALETTE["steel_dark"], style.PALETTE["brown"], 0)}


def head_transform(patient, scale, eye_point):
    """(scale, dx, dy) that puts the head's eye middle on `eye_point`."""
    mx, my = portrait.eye_middle(patient)
    return scale, eye_point[0] - scale * mx, eye_point[1] - scale * my


def chin_y(patient, transform):
    scale, _, dy = transform
    _, cy, _, _, below = FACES[patient][:5]
    return (cy + below) * scale + dy


def body(patient, centre_x, chin, hem, feet, waving):
    """Legs, shoes, top and arms from just under the chin down to `feet`."""
    look = LOOKS[patient]
    trousers, shoes, skirt = OUTFITS[patient]
    cx = centre_x
    sketch = Sketch()
    for side in (-1, 1):
        leg = [(cx + side * 22, hem - 10), (cx + side * 25, feet - 14)]
        sketch.outlined_curve(leg, trousers or look.skin, 24)
        sketch.ellipse(cx + side * 30, feet - 8, 25, 12, shoes, line=THIN)
        sketch.highlight(cx + side * 30 - 8, feet - 12, 8, 3)
    shoulder = chin + 16
    top = [(cx - 58, shoulder), (cx, chin + 6), (cx + 58, shoulder), (cx + 66 + skirt, hem + skirt * 0.6),
           (cx, hem + skirt * 0.7 + 4), (cx - 66 - skirt, hem + skirt * 0.6)]
    if patient == 3:
        sketch.polygon([(cx - 62, hem - 24), (cx + 62, hem - 24), (cx + 66, hem + 26), (cx + 4, hem + 26),
                        (cx, hem + 8), (cx - 4, hem + 26), (cx - 66, hem + 26)], style.PALETTE["orange"], line=THIN)
    sketch.blob(top, look.shirt, line=THIN)
    sketch.highlight(cx - 30, shoulder + 20, 16, 7, opacity=0.3)
    if patient == 4:
        sketch.polygon([(cx - 18, chin + 8), (cx + 18, chin + 8), (cx + 8, hem - 4), (cx - 8, hem - 4)],
                       style.PALETTE["white"], line=THIN)
        for b in range(3):
            sketch.ellipse(cx, chin + 40 + 24 * b, 3, 3, look.shirt_shade, line=0)
    if patient == 3:
        star = [(cx + 24 + 13 * x, chin + 52 + 13 * y) for x, y in
                [(0, -1), (0.3, -0.3), (1, -0.3), (0.45, 0.15), (0.6, 0.85), (0, 0.42), (-0.6, 0.85),
                 (-0.45, 0.15), (-1, -0.3), (-0.3, -0.3)]]
        sketch.polygon(star, look.accent, line=2)
    _arm(sketch, look, (cx - 54, shoulder + 8), (cx - 74, hem - 6))
    if waving:
        hand = (cx + 108, chin - 70)
        _arm(sketch, look, (cx + 54, shoulder + 8), hand)
        for i in range(2):
            sketch.curve([(hand[0] + 24 + 8 * i, hand[1] - 22 + 24 * i),
                          (hand[0] + 32 + 8 * i, hand[1] - 8 + 24 * i)], width=THIN)
    else:
        _arm(sketch, look, (cx + 54, shoulder + 8), (cx + 74, hem - 6))
    return sketch


def _arm(sketch, look, shoulder, hand, width=22, line=THIN):
    sketch.outlined_curve([shoulder, hand], look.shirt, width)
    sketch.ellipse(hand[0], hand[1], width * 0.6, width * 0.6, look.skin, line=line)


def waving_hand(sketch, look, shoulder, hand, width):
    """A big arm raised to wave, with an open hand and two swish lines."""
    _arm(sketch, look, shoulder, hand, width, line=style.OUTLINE_WIDTH)
    r = width * 0.6
    for angle in (-50, -20, 10):
        a = math.radians(angle - 90)
        tip = (hand[0] + 1.6 * r * math.cos(a), hand[1] + 1.6 * r * math.sin(a))
        sketch.outlined_curve([hand, tip], look.skin, r * 0.55)
    sketch.ellipse(hand[0], hand[1], r, r, look.skin, line=style.OUTLINE_WIDTH)
    side = 1 if hand[0] > shoulder[0] else -1
    for i in range(2):
        x = hand[0] + side * (r + 16 + 12 * i)
        sketch.curve([(x, hand[1] - r + 20 * i), (x + side * 8, hand[1] - r + 16 + 20 * i)], width=style.OUTLINE_WIDTH)
