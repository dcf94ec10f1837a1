"""The instrument buttons of the tool tray and of the zoom view: each instrument, drawn as it is dragged but
without its hose, lies tilted across a cream plate on a coloured badge."""

import style
from props_kit import instrument_art as art
from props_kit.badges import button
from style import PALETTE, circle, group, path, rect

SIZE = 136
PLATE = (50, 49, 37)  # the cream plate inside the 100 box of the badge: centre and radius


def on_plate(drawing, box, tilt):
    """`drawing` (picture coordinates), its part inside `box` fitted across the plate and turned by `tilt`."""
    x0, y0, x1, y1 = box
    cx, cy, radius = PLATE
    scale = 2.45 * radius / max(x1 - x0, y1 - y0)
    return group(drawing, f"translate({cx} {cy}) rotate({tilt}) scale({scale:.4f}) "
                          f"translate({-(x0 + x1) / 2} {-(y0 + y1) / 2})")


def badge(colour, drawing, box, tilt):
    cx, cy, radius = PLATE
    plate = circle(cx, cy, radius, PALETTE["cream"], 0)
    return button(SIZE, colour, plate + on_plate(drawing, box, tilt))


def tissue_box():
    box = rect(22, 50, 56, 32, PALETTE["pink"], 6, 3.5) + rect(22, 50, 56, 9, style.shade(PALETTE["pink"], 0.85), 4, 0)
    hearts = "".join(circle(x, 68, 3.5, PALETTE["white"], 0) for x in (34, 50, 66))
    puff = path("M36 52 Q30 34 42 30 Q48 18 56 28 Q70 26 64 42 Q66 48 62 52 Z", PALETTE["white"], 3.5)
    return box + hearts + puff


BADGE_COLOURS = {"Shower": "sky", "Tube": "coral", "Vaccume": "lilac", "Injection": "mint", "Cotton": "sun",
                 "Plucker": "orange", "PluckerCotton": "lime"}


def pictures():
    buttons = {f"BTN_{name}.png": badge(PALETTE[BADGE_COLOURS[name]], drawing(), box, tilt)
               for name, drawing, box, tilt in art.SURGERY_VIEWS if name in BADGE_COLOURS}
    return {
        **buttons,
        "BTN_Tissue.png": button(SIZE, PALETTE["pink"], circle(*PLATE, PALETTE["cream"], 0) + tissue_box()),
        "BTN_LASER_1.png": badge(PALETTE["sun"], art.dust_cleaner_body(), (0, 0, 110, 345), 28),
        "BTN_LASER_2.png": badge(PALETTE["mint"], art.green_cleaner_body(), (0, 10, 140, 370), 28),
        "BTN_LASER_3.png": badge(PALETTE["lilac"], art.laser_body(), (10, 20, 160, 290), 30),
    }


if __name__ == "__main__":
    style.write_pictures(pictures())
