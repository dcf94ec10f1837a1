"""The zoom view: the inside of the throat, the black mask with its round window, the magnifier ring, the
three invisible areas that make up the window, and the joystick.

The mask and the ring are drawn at the mean scale m of the 320 by 480 design window (m = 0.4427 points a
pixel); the lens centre moves over x 0 to 768 and y 300 to 900 of the reference canvas. The mask is a little
more than twice the canvas each way with the window in its middle, so it covers the whole window wherever
the lens goes. The invisible areas are drawn at the plain reference scale, so their pixel sizes are the
window's radius converted to reference units on each axis.
"""

import style
from props_kit.shapes import hose
from props_kit.frame import CANVAS
from style import OUTLINE, PALETTE, circle, ellipse, group, path, rect

DESIGN_WINDOW = (320, 480)
MEAN_SCALE = (DESIGN_WINDOW[0] / CANVAS[0] + DESIGN_WINDOW[1] / CANVAS[1]) / 2
LENS_RADIUS = 160  # pixels of the mask and the ring
MASK_SIZE = (1560, 2080)
MASK_PIXELS_A_TEXEL = 2  # the pixels of the mask's size that a texel of its file covers, each way
RING_SIZE, KNOB_SIZE = 200, 92

# Three rectangles whose union approximates the round window: wide, square and tall (half sizes as fractions
# of the radius).
WINDOW_PARTS = {"Joy_Stick_Touch1.png": (0.92, 0.38), "Joy_Stick_Touch2.png": (0.707, 0.707),
                "Joy_Stick_Touch3.png": (0.38, 0.92)}

THROAT = "#f7a1b5"
THROAT_DEEP = "#e06f8c"
THROAT_DARK = "#a83d5e"


def throat():
    width, height = CANVAS
    walls = rect(0, 0, width, height, THROAT, 0, 0)
    folds = "".join(path(d, THROAT_DEEP, 0, opacity="0.55") for d in (
        "M0 120 Q140 260 60 520 Q20 700 140 1024 L0 1024 Z",
        "M768 120 Q628 260 708 520 Q748 700 628 1024 L768 1024 Z"))
    tonsils = (ellipse(110, 470, 90, 150, "#ffb8c8", 5) + ellipse(658, 470, 90, 150, "#ffb8c8", 5)
               + ellipse(90, 430, 30, 50, "#ffffff", 0, opacity="0.3") + ellipse(640, 430, 30, 50, "#ffffff", 0, opacity="0.3"))
    deep = ellipse(384, 470, 170, 210, THROAT_DARK, 6) + ellipse(384, 520, 110, 130, "#7a2444", 0)
    uvula = path("M330 0 L438 0 Q430 120 416 200 Q384 280 352 200 Q338 120 330 0 Z", "#ffb0c2", 6)
    tongue = path("M-20 1024 Q-10 780 384 760 Q778 780 788 1024 Z", "#ff8fa6", 6)
    groove = path("M384 800 Q376 900 384 1024", "none", 5, stroke_opacity="0.5")
    bumps = "".join(circle(x, y, r, "#ffb3c4", 0, opacity="0.7")
                    for x, y, r in ((220, 900, 16), (540, 880, 14), (300, 960, 10), (470, 950, 12),
                                    (230, 180, 18), (560, 200, 14), (640, 700, 12), (130, 720, 14)))
    return walls + folds + tonsils + deep + uvula + tongue + groove + bumps


def throat_small():
    """The same throat for the tall screen's unscaled 320 by 568 backdrop."""
    sx, sy = 320 / CANVAS[0], 568 / CANVAS[1]
    return style.svg(320, 568, group(throat(), f"scale({sx:.5f} {sy:.5f})"))


def mask():
    """Plain black but for its window, whose edge the ring's opaque outline covers (from 5 pixels inside the
    window's radius to 29 outside it), so half its pixels each way draw the very same frame: 3 MB in
    memory instead of 13 while the zoom view shows."""
    width, height = MASK_SIZE
    cx, cy, r = width / 2, height / 2, LENS_RADIUS
    hole = f"M{cx - r} {cy} A{r} {r} 0 1 0 {cx + r} {cy} A{r} {r} 0 1 0 {cx - r} {cy} Z"
    return style.svg(width, height, f'<path d="M0 0 H{width} V{height} H0 Z {hole}" fill="#000000" fill-rule="evenodd"/>',
                     texels=(width // MASK_PIXELS_A_TEXEL, height // MASK_PIXELS_A_TEXEL))


def lens_ring():
    size = 2 * (LENS_RADIUS + 28)
    c, r = size / 2, LENS_RADIUS + 12
    ring = (f'<circle cx="{c}" cy="{c}" r="{r}" fill="none" stroke="{OUTLINE}" stroke-width="34"/>'
            f'<circle cx="{c}" cy="{c}" r="{r}" fill="none" stroke="{PALETTE["sun"]}" stroke-width="22"/>')
    bolts = "".join(circle(c + r * dx, c + r * dy, 5, PALETTE["orange"], 3)
                    for dx, dy in ((0, -1), (1, 0), (0, 1), (-1, 0)))
    sheen = path(f"M{c - r * 0.75} {c - r * 0.2} A{r * 0.78} {r * 0.78} 0 0 1 {c - r * 0.2} {c - r * 0.75}",
                 "none", 0, stroke="#ffffff", stroke_width="10", stroke_linecap="round", opacity="0.55")
    return style.svg(size, size, ring + bolts + sheen)


def window_part(half_x, half_y):
    """An invisible rectangle of the given half sizes (fractions of the radius), in reference units."""
    radius_points = LENS_RADIUS * MEAN_SCALE
    width = 2 * half_x * radius_points * CANVAS[0] / DESIGN_WINDOW[0]
    height = 2 * half_y * radius_points * CANVAS[1] / DESIGN_WINDOW[1]
    return style.svg(round(width), round(height), "")


def joystick_ring():
    c = RING_SIZE / 2
    return style.svg(RING_SIZE, RING_SIZE, circle(c, c, c - 6, "#ffffff", 5, fill_opacity="0.45")
                     + circle(c, c, c - 30, "none", 4, stroke_dasharray="10 14", stroke_opacity="0.6")
                     + "".join(arrowhead(c, c, a) for a in (0, 90, 180, 270)))


def arrowhead(cx, cy, degrees):
    return group(path("M-12 0 L0 -14 L12 0 Z", PALETTE["ocean"], 3), f"translate({cx} {cy}) rotate({degrees}) translate(0 -72)")


def joystick_knob():
    c = KNOB_SIZE / 2
    return style.svg(KNOB_SIZE, KNOB_SIZE, circle(c, c + 3, c - 5, style.shade(PALETTE["cherry"], 0.7))
                     + circle(c, c, c - 5, PALETTE["cherry"]) + style.highlight(c - 12, c - 14, 12, 8, 0.5))


def pictures():
    return {
        "Joy_Stick_Bg.png": style.svg(*CANVAS, throat()),
        "Joy_Stick_Bg_I5.png": throat_small(),
        "image_Blcak.png": mask(),
        "Joy_Stick_Glass.png": lens_ring(),
        "Joy_Stick_Round.png": joystick_ring(),
        "Joy_Stick_Button.png": joystick_knob(),
        **{name: window_part(*half) for name, half in WINDOW_PARTS.items()},
    }


if __name__ == "__main__":
    style.write_pictures(pictures())
