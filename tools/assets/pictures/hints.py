"""Hints without words: a card for each instrument showing a hand holding it and an arrow to what it treats,
the pointing arrow of the first steps, and the pulsing rings that mark where to touch.

The card hangs from its pin at the anchor (0.5, 0.9) in the top left corner and swings about it, so the pin
is drawn there and the card hangs below. Numbers follow the instruments: 1 shower, 2 tube, 3 vacuum,
4 tissue, 5 injection, 6 cotton, 7 tweezers, 8 tweezers with cotton, then in the zoom view 9 dust cleaner,
10 tube, 11 green dust cleaner, 12 laser. A rubbing instrument gets an arrow both ways.
"""

import math

import style
from props_kit import instrument_art as art
from props_kit import throat_items as items
from props_kit.shapes import bold_line, fitted, turned
from style import OUTLINE, PALETTE, SKIN_TONES, circle, ellipse, group, path, rect

CARD_SIZE = (210, 260)
PIN = (105, 26)
TARGET = (150, 104)
TOOL = (66, 178)
ARROW_COLOUR = PALETTE["orange"]
WOUND = style.WOUNDS

# number: (drawing, its box in the drawing, what the target shows, gesture)
HINTS = {
    1: (art.shower_body, (95, 0, 205, 335), "dirt", "reach"),
    2: (art.tube_body, (0, 0, 140, 240), "boil", "reach"),
    3: (art.vacuum_body, (60, 0, 170, 405), "water", "reach"),
    4: (art.tissue_body, (0, 0, 160, 140), "drool", "rub"),
    5: (art.syringe_body, (0, 0, 100, 250), "swelling", "pull"),
    6: (art.cotton_body, (0, 0, 80, 220), "spot", "rub"),
    7: (lambda: art.tweezers(8), (0, 0, 90, 270), "bone", "carry"),
    8: (art.cotton_tweezers_body, (0, 0, 100, 230), "stain", "rub"),
    9: (art.dust_cleaner_body, (0, 0, 110, 345), "zoom dirt", "reach"),
    10: (art.tube_body, (0, 0, 140, 240), "zoom sore", "reach"),
    11: (art.green_cleaner_body, (0, 10, 140, 370), "zoom dust", "rub"),
    12: (art.laser_body, (10, 20, 160, 290), "zoom germ", "reach"),
}


def card():
    string = path(f"M34 64 L{PIN[0]} {PIN[1]} L176 64", "none", 4)
    board = rect(10, 54, 190, 200, style.shade(PALETTE["sun"], 0.8), 28) + rect(10, 50, 190, 200, PALETTE["cream"], 28)
    edge = rect(18, 58, 174, 184, "none", 22, 3, stroke_dasharray="8 8", stroke_opacity="0.35")
    pin = circle(*PIN, 11, PALETTE["cherry"]) + style.highlight(PIN[0] - 3, PIN[1] - 4, 4, 3, 0.7)
    return string + board + edge + pin


def mouth(inside):
    x, y = TARGET
    lips = ellipse(x, y, 40, 30, PALETTE["coral"]) + ellipse(x, y + 2, 30, 20, "#8a2b45", 0)
    tongue = ellipse(x, y + 12, 18, 9, PALETTE["pink"], 0)
    teeth = rect(x - 18, y - 18, 36, 8, PALETTE["white"], 3, 0)
    return lips + tongue + teeth + inside


def lens(inside):
    x, y = TARGET
    return (circle(x, y, 38, "#f7a1b5") + inside + f'<circle cx="{x}" cy="{y}" r="38" fill="none" '
            f'stroke="{OUTLINE}" stroke-width="12"/><circle cx="{x}" cy="{y}" r="38" fill="none" '
            f'stroke="{PALETTE["sun"]}" stroke-width="6"/>')


def target(kind):
    x, y = TARGET
    small = {
        "dirt": lambda: "".join(circle(x + dx, y + 8 + dy, r, WOUND["dirt"], 2) for dx, dy, r in
                                ((-8, 0, 4), (0, -4, 5), (8, 1, 4), (2, 5, 3.5))),
        "boil": lambda: circle(x + 4, y + 6, 8, WOUND["boil"], 3) + circle(x + 4, y + 5, 3.5, WOUND["boil_head"], 0),
        "water": lambda: ellipse(x, y + 8, 16, 7, PALETTE["sky"], 3),
        "drool": lambda: path(f"M{x + 12} {y + 26} Q{x + 20} {y + 40} {x + 14} {y + 46} Q{x + 6} {y + 40} {x + 12} {y + 26} Z",
                              PALETTE["sky"], 3),
        "swelling": lambda: circle(x - 4, y + 6, 10, WOUND["swelling"], 3),
        "spot": lambda: ellipse(x + 6, y + 5, 10, 7, WOUND["rash"], 3)
        + "".join(circle(x + 6 + dx, y + 5 + dy, 2.2, WOUND["rash_dot"], 0) for dx, dy in ((-4, -1), (3, -3), (1, 3))),
        "bone": lambda: rect(x - 2, y - 8, 5, 24, PALETTE["white"], 2, 3),
        "stain": lambda: circle(x - 6, y + 6, 8, WOUND["goo"], 3),
        "zoom dirt": lambda: group(items.dirt(2), f"translate({x} {y}) scale(0.5)"),
        "zoom sore": lambda: group(items.red_wound(1), f"translate({x} {y}) scale(0.55)"),
        "zoom dust": lambda: group(items.green_dust(1), f"translate({x} {y}) scale(0.5)"),
        "zoom germ": lambda: group(items.germ(1), f"translate({x} {y}) scale(0.5)"),
    }[kind]()
    return lens(small) if kind.startswith("zoom") else mouth(small)


def hand():
    """A small hand holding the instrument at the tool's place, fingers wrapped over the handle."""
    x, y = TOOL[0] + 4, TOOL[1] + 18
    skin = SKIN_TONES[0]
    palm = ellipse(x - 8, y + 10, 22, 18, skin)
    fingers = "".join(ellipse(x + 12, y - 6 + 9 * i, 11, 6, skin, 4) for i in range(3))
    thumb = ellipse(x - 20, y - 6, 8, 13, skin, 4, transform=f"rotate(-30 {x - 20} {y - 6})")
    cuff = rect(x - 40, y + 16, 30, 22, PALETTE["white"], 8, 4)
    return cuff + palm + thumb + fingers


def arrow(start, end, bend=0.0):
    """A fat curved arrow from `start` to `end`, bulging sideways by `bend`."""
    (x0, y0), (x1, y1) = start, end
    mx, my = (x0 + x1) / 2 - (y1 - y0) * bend, (y0 + y1) / 2 + (x1 - x0) * bend
    angle = math.degrees(math.atan2(y1 - my, x1 - mx))
    head = turned(path("M0 0 L-20 -13 L-20 13 Z", ARROW_COLOUR, 3), x1, y1, angle)
    return bold_line(f"M{x0} {y0} Q{mx:.1f} {my:.1f} {x1 - 12 * math.cos(math.radians(angle)):.1f} "
                     f"{y1 - 12 * math.sin(math.radians(angle)):.1f}", 8, ARROW_COLOUR) + head


def gesture(kind):
    x, y = TARGET
    if kind == "rub":
        return arrow((x - 8, y + 52), (x + 40, y + 52)) + arrow((x + 32, y + 52), (x - 16, y + 52))
    if kind == "pull":
        return arrow((98, 148), (x - 30, y + 26), -0.2) + arrow((34, 132), (34, 218))
    if kind == "carry":
        return (arrow((98, 148), (x - 30, y + 26), -0.2) + arrow((x + 20, y + 44), (x + 8, 206), 0.3)
                + ellipse(x - 4, 222, 34, 12, PALETTE["steel"], 4))
    return arrow((98, 150), (x - 34, y + 30), -0.2)


def hint(number):
    drawing, box, shows, kind = HINTS[number]
    tool = fitted(drawing(), box, TOOL, 118, 40)
    return style.svg(*CARD_SIZE, card() + target(shows) + tool + hand() + gesture(kind))


def pointer():
    """The pointing arrow: tip up, drawn about its centre."""
    body = path("M45 6 L84 52 L60 52 L60 112 L30 112 L30 52 L6 52 Z", PALETTE["orange"], 6)
    return style.svg(90, 120, body + style.highlight(38, 40, 6, 18, 0.5))


def touch_ring(colour):
    c = 48
    return style.svg(96, 96, circle(c, c, 38, colour, 0, opacity="0.25")
                     + f'<circle cx="{c}" cy="{c}" r="38" fill="none" stroke="{OUTLINE}" stroke-width="11"/>'
                     + f'<circle cx="{c}" cy="{c}" r="38" fill="none" stroke="{colour}" stroke-width="6"/>'
                     + circle(c, c, 10, colour, 3))


def pictures():
    pictures = {f"Hint_{number}.png": hint(number) for number in HINTS}
    pictures.update({"Hint_Aero.png": pointer(), "Touch_3.png": touch_ring(PALETTE["white"]),
                     "Injection_Hint.png": touch_ring(PALETTE["mint"])})
    return pictures


if __name__ == "__main__":
    style.write_pictures(pictures())
