"""The torch on the right of the patient, its switch and its light.

The torch lies at (630, 491) with its lens to the left, at the corner of the mouth; the switch sits on its
body at (671, 479). Its light, placed centred on (473, 534) and added to what lies under it, is a warm pool
over the open mouth (props_kit/torchlight.py).
"""

import style
from props_kit import torchlight
from props_kit.shapes import bold_line
from style import PALETTE, circle, ellipse, path, rect

TORCH_CENTRE, TORCH_SIZE = (630, 491), (220, 130)
LIGHT_CENTRE = (473, 534)
SWITCH_SIZE = 56
SWITCH_HIT_SIZE = 80  # the game scales it by 1.5: a 120 unit square around the switch for small fingers


def in_picture(centre, size, x, y):
    """Picture coordinates of the screen point (x, y), for a picture of `size` centred on `centre`."""
    return (x - centre[0] + size[0] / 2, centre[1] - y + size[1] / 2)


SWITCH_AT = in_picture(TORCH_CENTRE, TORCH_SIZE, 671, 479)
LENS_AT = (14, SWITCH_AT[1] - 5)


def torch():
    lx, ly = LENS_AT
    body = rect(62, ly - 32, 144, 64, PALETTE["orange"], 16)
    tail = rect(198, ly - 24, 18, 48, PALETTE["plum"], 6)
    bell = path(f"M70 {ly - 30} L70 {ly + 30} L{lx} {ly + 55} L{lx} {ly - 55} Z", PALETTE["sun"])
    lens = ellipse(lx, ly, 10, 55, PALETTE["cream"])
    socket = circle(*SWITCH_AT, 26, style.shade(PALETTE["orange"], 0.75))
    ridges = "".join(rect(96 + 12 * i, ly - 30, 5, 14, style.shade(PALETTE["orange"], 0.8), 2, 0) for i in range(3))
    sheen = style.highlight(130, ly - 20, 50, 5)
    return style.svg(*TORCH_SIZE, tail + body + ridges + sheen + socket + bell + lens)


def torch_light():
    return torchlight.light_document((LIGHT_CENTRE[0], 1024 - LIGHT_CENTRE[1]))


def switch(on):
    colour = PALETTE["lime"] if on else PALETTE["cherry"]
    face = circle(28, 30, 23, style.shade(colour, 0.7)) + circle(28, 27, 23, colour)
    glow = circle(28, 27, 27, "#fff6a0", 0, opacity="0.6") if on else ""
    power = bold_line("M20 20 Q14 27 18 34 Q28 44 38 34 Q42 27 36 20", 3.5) + bold_line("M28 14 V27", 3.5)
    return style.svg(SWITCH_SIZE, SWITCH_SIZE, glow + face + power + style.highlight(20, 18, 7, 4))


def pictures():
    return {
        "Torch.png": torch(),
        "Torch_Light.png": torch_light(),
        "Torch_off.png": switch(False),
        "Torch_on.png": switch(True),
        "Torch_off_Dummy.png": style.svg(SWITCH_HIT_SIZE, SWITCH_HIT_SIZE, ""),
    }


if __name__ == "__main__":
    style.write_pictures(pictures())
