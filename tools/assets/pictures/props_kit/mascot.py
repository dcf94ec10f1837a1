"""The game's friendly tooth, which stands on the splash pictures and the title."""

import style
from style import OUTLINE, PALETTE, circle, ellipse, path


def tooth(face=True):
    """A tooth of about 140 by 180 units centred on the origin."""
    body = path("M-70 -50 Q-70 -90 -30 -88 Q0 -84 30 -88 Q70 -90 70 -50 Q72 0 50 40 Q40 90 22 90 "
                "Q8 90 4 50 Q0 32 -4 50 Q-8 90 -22 90 Q-40 90 -50 40 Q-72 0 -70 -50 Z", PALETTE["white"], 6)
    shine = style.highlight(-36, -56, 16, 10, 0.6)
    if not face:
        return body + shine
    eyes = "".join(circle(x, -22, 9, OUTLINE, 0) + circle(x + 3, -26, 3, PALETTE["white"], 0) for x in (-24, 24))
    smile = path("M-22 6 Q0 28 22 6", "none", 6)
    cheeks = "".join(ellipse(x, 4, 10, 6, PALETTE["pink"], 0, opacity="0.8") for x in (-44, 44))
    return body + shine + cheeks + eyes + smile


def head_mirror():
    """The doctor's round mirror on a band over the tooth's crown."""
    band = path("M-68 -62 Q0 -104 68 -62", "none", 9)
    mirror = circle(0, -96, 24, PALETTE["steel"], 5) + circle(0, -96, 12, "#d9f3ff", 3)
    return band + mirror
