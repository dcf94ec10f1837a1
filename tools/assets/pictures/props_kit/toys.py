"""Twelve toys a child would love, in the gift gallery's order, each drawn in a 200 by 240 box (y down)."""

import math

import style
from props_kit.shapes import rod
from props_kit.throat_items import star
from style import OUTLINE, PALETTE, circle, ellipse, path, rect

BOX = (200, 240)
EYE = OUTLINE


def eyes(x, y, gap, size=6):
    return "".join(circle(x + dx, y, size, EYE, 0) + circle(x + dx + 2, y - 2, size * 0.35, PALETTE["white"], 0)
                   for dx in (-gap, gap))


def teddy():
    fur, light = PALETTE["brown"], PALETTE["sand"]
    ears = circle(58, 46, 22, fur) + circle(142, 46, 22, fur) + circle(58, 46, 11, light, 0) + circle(142, 46, 11, light, 0)
    body = ellipse(100, 170, 62, 60, fur) + ellipse(100, 178, 36, 36, light, 0)
    limbs = "".join(ellipse(x, y, 20, 26, fur) for x, y in ((44, 150), (156, 150), (66, 222), (134, 222)))
    head = circle(100, 82, 50, fur) + ellipse(100, 98, 24, 18, light, 4) + ellipse(100, 90, 8, 6, OUTLINE, 0)
    bow = path("M100 132 L76 118 L76 146 Z M100 132 L124 118 L124 146 Z", PALETTE["cherry"], 4)
    return limbs + body + ears + head + eyes(100, 70, 18) + bow + circle(100, 132, 7, PALETTE["cherry"], 4)


def balloon():
    string = path("M100 168 Q84 196 104 214 Q120 230 100 240", "none", 4)
    body = ellipse(100, 88, 66, 80, PALETTE["cherry"]) + path("M92 176 L108 176 L100 164 Z", PALETTE["cherry"], 4)
    return string + body + style.highlight(76, 56, 14, 24, 0.55)


def car():
    body = path("M16 170 Q16 130 50 128 L70 92 Q78 80 96 80 L136 80 Q152 80 160 96 L172 128 Q192 132 190 170 Z",
                PALETTE["ocean"])
    windows = path("M78 124 L88 98 Q92 92 100 92 L112 92 L112 124 Z M124 92 L136 92 Q144 92 148 100 L158 124 L124 124 Z",
                   "#d9f3ff", 4)
    wheels = "".join(circle(x, 172, 24, OUTLINE, 0) + circle(x, 172, 10, PALETTE["steel"], 0) for x in (58, 150))
    lights = circle(182, 148, 7, PALETTE["sun"], 3)
    return body + windows + wheels + lights + style.highlight(44, 140, 16, 6)


def rocket():
    flame = path("M84 200 Q100 250 116 200 Z", PALETTE["orange"], 4) + path("M92 200 Q100 228 108 200 Z", PALETTE["sun"], 0)
    fins = path("M62 150 L34 206 L70 192 Z M138 150 L166 206 L130 192 Z", PALETTE["cherry"], 5)
    body = path("M100 10 Q150 60 140 196 L60 196 Q50 60 100 10 Z", PALETTE["white"])
    nose = path("M100 10 Q128 34 136 64 L64 64 Q72 34 100 10 Z", PALETTE["cherry"], 5)
    window = circle(100, 110, 22, PALETTE["sky"], 6) + style.highlight(92, 102, 7, 5, 0.8)
    return flame + fins + body + nose + window


def ball():
    colours = ("cherry", "sun", "ocean", "lime", "orange", "white")
    wedges = "".join(path(f"M100 130 L{100 + 86 * math.cos(math.tau * i / 6):.1f} {130 + 86 * math.sin(math.tau * i / 6):.1f} "
                          f"A86 86 0 0 1 {100 + 86 * math.cos(math.tau * (i + 1) / 6):.1f} "
                          f"{130 + 86 * math.sin(math.tau * (i + 1) / 6):.1f} Z", PALETTE[c], 0)
                     for i, c in enumerate(colours))
    return wedges + circle(100, 130, 86, "none") + circle(100, 130, 14, PALETTE["white"], 4) + style.highlight(66, 88, 20, 12)


def lollipop():
    stick = rect(92, 140, 16, 100, PALETTE["white"], 6)
    swirl = circle(100, 88, 72, PALETTE["pink"])
    spiral = "".join(f'<path d="M100 88 m{-r} 0 a{r} {r} 0 0 1 {2 * r} 0" fill="none" stroke="{PALETTE["white"]}" '
                     f'stroke-width="10" stroke-linecap="round" transform="rotate({a} 100 88)"/>'
                     for r, a in ((18, 0), (36, 180), (54, 0)))
    bow = path("M100 150 L74 136 L74 164 Z M100 150 L126 136 L126 164 Z", PALETTE["sky"], 4)
    return stick + swirl + spiral + circle(100, 88, 72, "none") + bow + style.highlight(70, 54, 14, 9, 0.6)


def robot():
    antenna = rod([(100, 40), (100, 18)], 5, PALETTE["steel_dark"]) + circle(100, 16, 9, PALETTE["cherry"], 4)
    head = rect(52, 38, 96, 72, PALETTE["steel"], 18) + rect(66, 56, 68, 34, PALETTE["sky"], 10, 4)
    face = eyes(100, 72, 16, 7) + path("M88 84 Q100 92 112 84", "none", 4)
    body = rect(46, 116, 108, 84, PALETTE["orange"], 16) + circle(100, 150, 16, PALETTE["sun"], 4)
    arms = rod([(46, 130), (20, 172)], 14, PALETTE["steel"]) + rod([(154, 130), (180, 172)], 14, PALETTE["steel"])
    legs = rect(62, 198, 26, 36, PALETTE["steel_dark"], 8) + rect(112, 198, 26, 36, PALETTE["steel_dark"], 8)
    return antenna + arms + legs + body + head + face


def duck():
    body = path("M24 150 Q20 210 100 216 Q176 216 180 160 Q182 126 150 130 Q120 136 104 128 Q60 112 24 150 Z",
                PALETTE["sun"])
    head = circle(132, 90, 42, PALETTE["sun"])
    beak = path("M168 92 Q196 96 192 108 Q178 118 160 108 Z", PALETTE["orange"], 5)
    wing = path("M64 160 Q90 140 120 160 Q96 184 64 160 Z", style.shade(PALETTE["sun"], 0.9), 4)
    return body + wing + head + beak + eyes(142, 80, 0, 7) + style.highlight(116, 70, 10, 7)


def kite():
    diamond = path("M100 10 L168 90 L100 190 L32 90 Z", PALETTE["cherry"])
    halves = path("M100 10 L168 90 L100 90 Z M100 90 L100 190 L32 90 Z", PALETTE["sun"], 0)
    sticks = path("M100 10 L100 190 M32 90 L168 90", "none", 4)
    tail = path("M100 190 Q80 210 104 222 Q124 234 100 240", "none", 4)
    bows = "".join(path(f"M{x} {y} L{x - 12} {y - 8} L{x - 12} {y + 8} Z M{x} {y} L{x + 12} {y - 8} L{x + 12} {y + 8} Z",
                        PALETTE["sky"], 3) for x, y in ((92, 206), (110, 226)))
    return tail + bows + diamond + halves + path("M100 10 L168 90 L100 190 L32 90 Z", "none") + sticks


def drum():
    shell = path("M28 90 L28 190 Q100 226 172 190 L172 90 Z", PALETTE["cherry"])
    zigzag = path("M28 120 L52 170 L76 120 L100 170 L124 120 L148 170 L172 120", "none", 0, stroke="#ffffff",
                  stroke_width="7", stroke_linejoin="round")
    top = ellipse(100, 90, 72, 24, PALETTE["cream"])
    sticks = rod([(60, 70), (150, 14)], 8, PALETTE["sand"]) + rod([(140, 70), (50, 14)], 8, PALETTE["sand"])
    tips = circle(150, 14, 9, PALETTE["sand"]) + circle(50, 14, 9, PALETTE["sand"])
    return shell + zigzag + top + sticks + tips


def crown():
    band = path("M30 190 L20 80 L62 126 L100 56 L138 126 L180 80 L170 190 Z", PALETTE["sun"])
    base = rect(30, 172, 140, 30, PALETTE["orange"], 8)
    gems = (circle(100, 188, 11, PALETTE["cherry"], 4) + circle(62, 188, 8, PALETTE["sky"], 4)
            + circle(138, 188, 8, PALETTE["lime"], 4))
    tips = "".join(circle(x, y, 9, PALETTE["pink"], 4) for x, y in ((20, 80), (100, 56), (180, 80)))
    return band + base + gems + tips + style.highlight(70, 140, 16, 10, 0.5)


def star_wand():
    stick = rod([(100, 120), (150, 232)], 12, PALETTE["lilac"])
    big = star(88, 82, 64, PALETTE["sun"])
    face = eyes(88, 80, 13, 5) + path("M80 94 Q88 102 96 94", "none", 4)
    sparkles = star(164, 40, 14, PALETTE["pink"]) + star(30, 172, 12, PALETTE["sky"]) + star(170, 130, 10, PALETTE["lime"])
    return stick + big + face + sparkles


TOYS = (teddy, balloon, car, rocket, ball, lollipop, robot, duck, kite, drum, crown, star_wand)
