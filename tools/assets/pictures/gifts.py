"""The gift gallery: the pad with its twelve places, each toy large beside the patient and small on the pad,
and the gift button of the tool tray.

The large toys stand on their bottom edge at (650, 90), so each is drawn standing on the picture's bottom.
The pad rests with its lower left corner at (30, 100); its thumbnails sit at (w / cx, h / cy) from that
corner, columns cx 4.2, 1.9, 1.3 and rows cy 1.2, 1.6, 2.5, 5.2 (y up), where the pad shows a round place
for each.
"""

import style
from props_kit.badges import button
from props_kit.toys import BOX, TOYS
from style import PALETTE, circle, group, path, rect

GIFT_SIZE = (220, 260)
THUMB_SIZE = 140
PAD_SIZE = (700, 820)
COLUMNS, ROWS = (4.2, 1.9, 1.3), (1.2, 1.6, 2.5, 5.2)


def toy_in(width, height, toy, scale, bottom_margin):
    x = (width - BOX[0] * scale) / 2
    y = height - bottom_margin - BOX[1] * scale
    return group(toy(), f"translate({x:.1f} {y:.1f}) scale({scale:.4f})")


def gift(toy):
    width, height = GIFT_SIZE
    return style.svg(width, height, toy_in(width, height, toy, 1.0, 10))


def thumb(toy):
    c = THUMB_SIZE / 2
    tile = circle(c, c + 3, c - 6, style.shade(PALETTE["cream"], 0.8)) + circle(c, c, c - 6, PALETTE["white"])
    return style.svg(THUMB_SIZE, THUMB_SIZE, tile + toy_in(THUMB_SIZE, THUMB_SIZE, toy, 0.48, 14))


def pad():
    width, height = PAD_SIZE
    # The ribbon and its bow run down the middle column, which stands a little right of the pad's middle.
    middle = round(width / COLUMNS[1], 1)
    board = rect(8, 16, width - 16, height - 22, style.shade(PALETTE["pink"], 0.75), 60)
    face = rect(8, 8, width - 16, height - 22, PALETTE["pink"], 60)
    well = rect(34, 50, width - 68, height - 90, PALETTE["cream"], 40, 4)
    ribbon = rect(middle - 26, 8, 52, height - 22, PALETTE["cherry"], 0, 4, opacity="0.9")
    places = "".join(circle(width / cx, height - height / cy, 76, style.shade(PALETTE["pink"], 1.5), 0)
                     for cx in COLUMNS for cy in ROWS)
    bow = (path(f"M{middle} 50 Q{middle - 90} -10 {middle - 96} 60 Q{middle - 60} 90 {middle} 50 Z",
                PALETTE["cherry"])
           + path(f"M{middle} 50 Q{middle + 90} -10 {middle + 96} 60 Q{middle + 60} 90 {middle} 50 Z",
                  PALETTE["cherry"])
           + circle(middle, 52, 18, style.shade(PALETTE["cherry"], 0.85)))
    return style.svg(width, height, board + face + well + ribbon + places + bow)


def gift_box_icon():
    box = rect(26, 46, 48, 36, PALETTE["sun"], 5, 3.5) + rect(22, 36, 56, 14, PALETTE["orange"], 4, 3.5)
    ribbon = rect(46, 36, 8, 46, PALETTE["cherry"], 0, 3)
    bow = path("M50 36 Q36 18 30 30 Q34 40 50 36 Z M50 36 Q64 18 70 30 Q66 40 50 36 Z", PALETTE["cherry"], 3)
    return box + ribbon + bow


def pictures():
    pictures = {"BG_Pad.png": pad(), "BTN_Gift.png": button(150, PALETTE["cherry"], gift_box_icon())}
    for number, toy in enumerate(TOYS, start=1):
        pictures[f"Gift_{number}.png"] = gift(toy)
        pictures[f"Gift_Thumb{number}.png"] = thumb(toy)
    return pictures


if __name__ == "__main__":
    style.write_pictures(pictures())
