"""Panels and frames: the language chooser's box, the settings panel's frame and canvas, the next-step
pop-up, the alert's body, the foam along the bottom of the title and selection screens and the title's
drops.

The settings frame and canvas are drawn at one point a pixel, squashed to 0.45 of their height and tinted by
the game, so they are white and light grey, with corners rounder up and down than across.
"""

import style
from props_kit.frame import CANVAS
from style import PALETTE, circle, group, path, rect

FOAM, FOAM_LINE = "#ffffff", "#b9dff2"


def chooser_box():
    width, height = 660, 760
    body = rect(6, 12, width - 12, height - 18, style.shade(PALETTE["sky"], 0.8), 48)
    face = rect(6, 6, width - 12, height - 18, PALETTE["cream"], 48)
    band = rect(6, 6, width - 12, 90, PALETTE["sky"], 48) + rect(6, 60, width - 12, 36, PALETTE["sky"], 0, 0)
    edge = path(f"M6 96 H{width - 6}", "none", 5)
    dots = "".join(circle(60 + 90 * i, 50, 12, PALETTE["white"], 0, opacity="0.6") for i in range(7))
    return style.svg(width, height, body + face + band + edge + dots)


def settings_frame():
    width, height = 300, 230
    return style.svg(width, height, f'<rect x="4" y="4" width="{width - 8}" height="{height - 8}" rx="44" ry="96" '
                                    f'fill="#f2f2f2" stroke="#7a7a7a" stroke-width="6"/>')


def settings_canvas():
    width, height = 276, 206
    dots = "".join(circle(x, y, 7, "#e6e6e6", 0) for x in range(34, width, 52) for y in (50, 150))
    return style.svg(width, height, f'<rect x="0" y="0" width="{width}" height="{height}" rx="36" ry="80" '
                                    f'fill="#ffffff"/>' + dots)


def next_step_panel():
    width, height = 600, 300
    rim = rect(6, 14, width - 12, height - 20, style.shade(PALETTE["plum"], 0.75), 60)
    face = rect(6, 6, width - 12, height - 20, PALETTE["plum"], 60)
    well = rect(26, 26, width - 52, height - 60, PALETTE["lilac"], 44, 4)
    stars = "".join(sparkle(x, y, r) for x, y, r in ((230, 60, 10), (540, 210, 12), (480, 56, 8), (260, 220, 7)))
    return style.svg(width, height, rim + face + well + stars + style.highlight(180, 40, 120, 8, 0.3))


def sparkle(x, y, r):
    return path(f"M{x} {y - r} Q{x} {y} {x + r} {y} Q{x} {y} {x} {y + r} Q{x} {y} {x - r} {y} Q{x} {y} {x} {y - r} Z",
                PALETTE["sun"], 3)


def alert_body():
    """Plum, so that the alert's white title and message read on it; the title on a darker band."""
    width, height = 280, 200
    plum = PALETTE["plum"]
    return style.svg(width, height, rect(4, 8, width - 8, height - 10, style.shade(plum, 0.6), 26)
                     + rect(4, 4, width - 8, height - 10, plum, 26)
                     + rect(4, 4, width - 8, 66, style.shade(plum, 0.75), 26)
                     + rect(4, 46, width - 8, 24, style.shade(plum, 0.75), 0, 0)
                     + path(f"M4 70 H{width - 4}", "none", 4)
                     + sparkle(30, 36, 8) + sparkle(250, 36, 8))


def foam(width, height, seed):
    """A bank of white foam bubbles along the bottom edge; the same seed gives the same bank."""
    state, blobs = seed, []
    for i in range(13):
        state = (state * 1103515245 + 12345) % 2 ** 31
        x = i * width / 12 + state % 30 - 15
        r = 60 + state % 40
        blobs.append((x, height - 20 - state % 60, r))
    # outlines of all the bubbles first, then their fills over them, so the bank reads as one soft shape
    bank = "".join(circle(x, y, r, FOAM, 5) for x, y, r in blobs) + "".join(circle(x, y, r - 2.5, FOAM, 0)
                                                                            for x, y, r in blobs)
    base = rect(-10, height - 70, width + 20, 80, FOAM, 0, 0)
    shines = "".join(style.highlight(x - r * 0.35, y - r * 0.45, r * 0.22, r * 0.12, 0.9)
                     + circle(x + r * 0.3, y - r * 0.2, r * 0.12, FOAM_LINE, 0, opacity="0.7") for x, y, r in blobs)
    small = "".join(circle(x + 50, y - r - 10, 12 + (i % 3) * 5, FOAM, 4, fill_opacity="0.9")
                    for i, (x, y, r) in enumerate(blobs[1::3]))
    return small + bank + base + shines


def drop():
    body = path("M30 4 Q56 44 54 62 Q52 84 30 84 Q8 84 6 62 Q4 44 30 4 Z", PALETTE["sky"])
    return style.svg(60, 88, body + style.highlight(20, 56, 6, 10, 0.7))


def pictures():
    width = CANVAS[0]
    return {
        "PopUp_Box.png": chooser_box(),
        "Popup_frame.png": settings_frame(),
        "Popup_canvas.png": settings_canvas(),
        "Next_View_PopUp.png": next_step_panel(),
        "alert_body.png": alert_body(),
        "MainScreen_bubble.png": style.svg(width, 230, foam(width, 230, 3)),
        "characterSelection_bubble.png": style.svg(width, 200, foam(width, 200, 11)),
        # unscaled on the tall screen: the same foam at the width of its 320 points
        "characterSelection_bubble_I5.png": style.svg(320, 84, group(foam(width, 200, 11), f"scale({320 / width:.5f})")),
        "MainScreen_Drop.png": drop(),
    }


if __name__ == "__main__":
    style.write_pictures(pictures())
