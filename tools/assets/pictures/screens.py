"""Full-screen backdrops: the doctor's room and its chair, the title screen, the splash pictures and the
see-through covers behind pop-ups.

Backdrops are flat fills in a few large shapes so that they stay small on disk.
"""

import math

import style
from props_kit.frame import CANVAS
from props_kit.mascot import head_mirror, tooth
from style import PALETTE, circle, ellipse, group, path, rect

WALL, WALL_DOTS, WAINSCOT, FLOOR = "#dff4ee", "#c8ece2", "#9fd8f0", "#f6d7a7"
PURPLE_DIM = "#2b1a33"


def room():
    """The surgery's wall, window, shelf and floor, on the reference canvas (y down)."""
    width, height = CANVAS
    dots = "".join(circle(x, y, 9, WALL_DOTS, 0) for y in range(40, 760, 80)
                   for x in range(40 + (y // 80 % 2) * 40, width, 80))
    wainscot = rect(-10, 700, width + 20, 340, WAINSCOT, 0) + rect(-10, 690, width + 20, 24, PALETTE["white"], 0, 4)
    floor = rect(-10, 930, width + 20, 120, FLOOR, 0, 4)
    return (rect(0, 0, width, height, WALL, 0, 0) + dots + wainscot + floor
            + window(28, 90) + shelf(600, 250) + plant(70, 700) + ceiling_lamp(384, 0))


def window(x, y):
    sky = rect(x, y, 190, 230, "#bfe9ff", 18)
    # In the pane's far corner: nearer the bars it peeped out from behind the settings and back buttons.
    sun = circle(x + 30, y + 32, 22, PALETTE["sun"], 4)
    cloud = (ellipse(x + 70, y + 140, 40, 20, PALETTE["white"], 0) + ellipse(x + 100, y + 128, 30, 22, PALETTE["white"], 0))
    bars = rect(x + 90, y, 10, 230, PALETTE["white"], 0, 4) + rect(x, y + 110, 190, 10, PALETTE["white"], 0, 4)
    sill = rect(x - 12, y + 226, 214, 18, PALETTE["sand"], 8)
    curtain = path(f"M{x - 16} {y - 10} Q{x + 30} {y + 100} {x - 6} {y + 250} L{x - 26} {y + 250} L{x - 26} {y - 10} Z",
                   PALETTE["pink"], 4)
    return sky + sun + cloud + bars + sill + curtain


def shelf(x, y):
    board = rect(x, y + 60, 150, 16, PALETTE["sand"], 6)
    cup = rect(x + 20, y, 44, 62, PALETTE["coral"], 10)
    brushes = (rect(x + 28, y - 40, 8, 48, PALETTE["sky"], 4, 3) + rect(x + 46, y - 34, 8, 42, PALETTE["lime"], 4, 3)
               + rect(x + 24, y - 52, 16, 14, PALETTE["white"], 5, 3))
    jar = rect(x + 86, y + 10, 50, 52, "#d9f3ff", 12) + rect(x + 84, y + 2, 54, 14, PALETTE["orange"], 6)
    return board + brushes + cup + jar


def plant(x, y):
    """A potted plant standing on the wainscot's rail at (x, y)."""
    leaves = "".join(ellipse(x + dx, y - 70 + dy, 18, 42, PALETTE["leaf"], 4, transform=f"rotate({a} {x + dx} {y - 70 + dy})")
                     for dx, dy, a in ((-26, 10, -35), (26, 10, 35), (0, -14, 0), (-12, 20, -70), (12, 20, 70)))
    pot = path(f"M{x - 40} {y - 40} L{x + 40} {y - 40} L{x + 30} {y} L{x - 30} {y} Z", PALETTE["orange"])
    return leaves + pot + rect(x - 46, y - 48, 92, 14, style.shade(PALETTE["orange"], 0.85), 6)


def ceiling_lamp(x, y):
    cord = rect(x - 3, y - 10, 6, 40, PALETTE["steel_dark"], 0, 3)
    shade = path(f"M{x - 60} {y + 80} Q{x} {y + 10} {x + 60} {y + 80} Z", PALETTE["orange"])
    bulb = ellipse(x, y + 82, 18, 10, PALETTE["cream"], 4)
    return cord + shade + bulb


def chair():
    """The dentist's chair behind the patient: the picture is centred on (378, 141), the back rises to 420."""
    width, height = 700, 560
    support = rect(310, 420, 80, 140, PALETTE["steel"], 10)
    back = rect(92, 4, 516, 520, PALETTE["coral"], 90)
    seam = rect(128, 40, 444, 450, style.shade(PALETTE["coral"], 0.88), 70, 4)
    stitches = "".join(circle(350 + dx, 90 + 70 * row, 6, style.shade(PALETTE["coral"], 0.7), 0)
                       for row in range(6) for dx in (-120, 0, 120))
    arms = "".join(rect(x, 150, 170, 58, PALETTE["ocean"], 29) + rect(x + 70, 206, 30, 80, PALETTE["steel"], 6)
                   for x in (6, 524))
    return style.svg(width, height, support + back + seam + stitches + arms + style.highlight(200, 50, 60, 14))


def sunburst(cx, cy, width, height, light, dark, rays=18):
    """Alternating rays from (cx, cy) over the whole picture: a cheerful, flat backdrop."""
    reach = math.hypot(width, height)
    wedges = []
    for i in range(rays):
        a0, a1 = math.tau * i / rays, math.tau * (i + 0.5) / rays
        wedges.append(f"M{cx} {cy} L{cx + reach * math.cos(a0):.0f} {cy + reach * math.sin(a0):.0f} "
                      f"L{cx + reach * math.cos(a1):.0f} {cy + reach * math.sin(a1):.0f} Z")
    return rect(0, 0, width, height, light, 0, 0) + path(" ".join(wedges), dark, 0)


def bubbles(width, height, seed):
    """A scatter of see-through bubbles; the same seed draws the same bubbles."""
    out, state = [], seed
    for _ in range(14):
        state = (state * 1103515245 + 12345) % 2 ** 31
        x, y, r = state % width, (state // width) % height, 14 + state % 30
        out.append(circle(x, y, r, PALETTE["white"], 3, fill_opacity="0.25", stroke_opacity="0.5")
                   + style.highlight(x - r * 0.35, y - r * 0.35, r * 0.25, r * 0.15, 0.7))
    return "".join(out)


def title_backdrop(width, height, centre_y):
    return (sunburst(width / 2, centre_y, width, height, "#8fd9ff", "#7ccdf7")
            + bubbles(width, height, 7) + ellipse(width / 2, height + 60, width, 240, "#7fdcb0", 0))


def splash(width, height):
    mascot = group(tooth() + head_mirror(), f"translate({width / 2} {height * 0.4}) scale(1.9)")
    return style.svg(width, height, title_backdrop(width, height, height * 0.4) + mascot)


def cover(width, height, colour, opacity):
    return style.svg(width, height, rect(0, 0, width, height, colour, 0, 0, fill_opacity=opacity))


def pictures():
    width, height = CANVAS
    return {
        "PlayAreBg.png": style.svg(width, height, room()),
        "PlayAreChair.png": chair(),
        # unscaled on the tall screen: the same room squeezed into its 320 by 568 points
        "PlayAreBg_I5.png": style.svg(320, 568, group(room(), f"scale({320 / width:.5f} {568 / height:.5f})")),
        "ShareBg.png": style.svg(width, height, title_backdrop(width, height, 404)),
        "splash.png": splash(width, height),
        # drawn at nine tenths of the usual width, so 854 wide to cover the window
        "splash_Vorlane_portarit.png": splash(854, height),
        "splash_Vorlane_landscape.png": splash(height, width),
        "Trancperent.png": cover(width, height, "#000000", 0.016),
        "PopUp_Bg.png": cover(width, height, PURPLE_DIM, 1),
        # drawn at one and a half times the mean scale over the whole window
        "Custom_Popup_Bg.png": cover(560, 730, PURPLE_DIM, 0.6),
        # unscaled behind the alert, tinted red by the game: a mid grey becomes a deep red
        "alertbg.png": cover(480, 640, "#707070", 1),
    }


if __name__ == "__main__":
    style.write_pictures(pictures())
